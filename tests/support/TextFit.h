#pragma once
// Labels checked against their rects with the window's text-extent estimate: a shown label's
// lines must lie within its rect's height and its widest line within the width.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"

namespace test {

// One label; `slack` is the room in rect units the estimate may be off by.
inline ::testing::AssertionResult TextFits(const eng::Text& text, float slack = 2.f) {
    const eng::RectTransform* rect = text.gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << text.gameObject().name() << " has no rect";
    const eng::Vector2 need = eng::EstimateTextSize(text);
    const eng::Rect box = rect->rect();
    if (need.x <= box.width + slack && need.y <= box.height + slack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text.plainText() << "\" of " << text.gameObject().name() << " at size "
                                         << text.fontSize() << " needs " << need.x << " x " << need.y << " in "
                                         << box.width << " x " << box.height;
}

// Every label shown under `root`.
inline ::testing::AssertionResult TextsFit(const eng::GameObject& root, float slack = 2.f) {
    ::testing::AssertionResult all = ::testing::AssertionSuccess();
    bool ok = true;
    for (eng::Text* text : root.GetComponentsInChildren<eng::Text>())
        if (text->enabled() && text->gameObject().activeInHierarchy() && !text->text().empty())
            if (auto fits = TextFits(*text, slack); !fits) {
                if (ok) all = ::testing::AssertionFailure();
                ok = false;
                all << fits.message() << "\n";
            }
    return all;
}

}  // namespace test
