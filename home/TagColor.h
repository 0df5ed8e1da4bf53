#pragma once
// The highlight of a grid cell: red (the item may not go there), green (it may), none.
enum class TagColor { Red = 0, Green = 1, None = 2 };
