#pragma once
// Character classes of pattern matching over Unicode text.

// A word character: a letter or decimal digit of any script, a non-spacing mark, or a
// connector such as "_".
bool IsWordChar(char32_t c);
// A white-space character: the ASCII blanks and controls \t \n \v \f \r, U+0085 and every
// space or line/paragraph separator.
bool IsSpaceChar(char32_t c);
