// The text-extent estimate: one line's width from the UI font's advances, wrapping at spaces and
// anywhere in scripts without spaces, line breaks, and a label measured in its own rect.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"

using namespace eng;

namespace {

class TextExtentTest : public test::UiTest {};

TEST_F(TextExtentTest, LinesWrapAtSpacesOrAnywhereInCjkAndBreakAtNewlines) {
    const float digit = CharAdvance('0');
    EXPECT_NEAR(digit, 1303.f / 2384.f, 1e-6f);
    EXPECT_GT(CharAdvance('W'), CharAdvance('i'));
    EXPECT_FLOAT_EQ(CharAdvance(0x4E00), 1.f);
    struct Case {
        const char* text;
        float wrap;
        int lines;
    };
    const float word = EstimateTextSize("rewards", 30.f, 0.f).x;  // the wider word
    const Case cases[] = {
        {"", 0.f, 0},
        {"Floor rewards", 0.f, 1},
        {"Floor rewards", word + 5.f, 2},
        {"Floor   rewards", word + 5.f, 2},   // spaces at the wrap take no line of their own
        {"Floorrewards", word + 5.f, 1},      // a word wider than the box stays whole
        {"Floor\nrewards", 0.f, 2},
        {"一二三四", 30.f * 2.f + 1.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Vector2 size = EstimateTextSize(c.text, 30.f, c.wrap);
        EXPECT_FLOAT_EQ(size.y, 30.f * static_cast<float>(c.lines));
        if (c.wrap > 0.f && c.lines > 1) {
            EXPECT_LE(size.x, c.wrap);
        }
    }
    EXPECT_NEAR(EstimateTextSize("x1234567", 30.f, 0.f).x, 30.f * (CharAdvance('x') + 7 * digit), 1e-3f);
}

TEST_F(TextExtentTest, ALabelIsMeasuredByItsShownCharactersInItsRect) {
    GameObject* o = Panel("Label", nullptr, {120, 100});
    auto* text = o->AddComponent<Text>();
    text->set_fontSize(40);
    text->set_text("<color=#ff0000>Next</color> page");
    const Vector2 size = EstimateTextSize(*text);
    EXPECT_FLOAT_EQ(size.y, 80.f) << "two lines within 120";
    EXPECT_FLOAT_EQ(size.x, EstimateTextSize("page", 40.f, 0.f).x) << "the wider line, tags not counted";
}

}  // namespace
