/*
 * Checks event listener lists and the widgets built on them: buttons, toggles and their groups,
 * images, rich text, dropdowns and input fields. Widgets are built on the fixture's canvas and
 * driven either through their setters or through simulated clicks and typed text. Listeners append
 * to local or fixture lists, so a test can compare both the number and the order of notifications.
 * Many checks follow a call without a Step(), which means the effect must be immediate; starting a
 * toggle and delivering typed text need a frame.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

using namespace eng;

namespace {

class WidgetTest : public test::UiTest {};

// ---- listener lists ----

struct Panelish : Component {
    // Gives the tests a component whose method can be a listener, so removal by object and method
    // and the skipping of a destroyed owner can be checked.
    int hits = 0;
    void OnHit() { ++hits; }
};

TEST_F(WidgetTest, ListenersAreAddedAndRemovedAtRunTime) {
    UIEvent<> ev;
    std::vector<std::string> calls;
    const ListenerId a = ev.AddListener([&] { calls.push_back("a"); });
    // Only the address of this variable matters: it is the key under which the listener is filed
    // and later removed. Its value is never read.
    int ownerKey = 0;
    ev.AddListener(&ownerKey, [&] { calls.push_back("owned"); });
    auto* p = GameObject::Create("panel")->AddComponent<Panelish>();
    ev.AddListener(p, &Panelish::OnHit);
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "owned"}));
    EXPECT_EQ(p->hits, 1);

    // By handle, by owner key, by the same object and method.
    EXPECT_TRUE(ev.RemoveListener(a));
    // A handle works once: removing it again finds nothing and returns false.
    EXPECT_FALSE(ev.RemoveListener(a));
    // Removal by owner returns how many listeners went, here the one filed under this key.
    EXPECT_EQ(ev.RemoveListener(&ownerKey), 1);
    EXPECT_TRUE(ev.RemoveListener(p, &Panelish::OnHit));
    calls.clear();
    ev.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(p->hits, 1);

    // A listener removing itself and another while the event runs, and one adding a third:
    // the removed one is not called, the added one only from the next Invoke.
    ListenerId self = 0, other = 0;
    // The lambda captures both ids by reference because they are assigned only after it is built;
    // captured by value, they would still be 0 when it runs.
    self = ev.AddListener([&] {
        calls.push_back("self");
        ev.RemoveListener(self);
        ev.RemoveListener(other);
        ev.AddListener([&] { calls.push_back("late"); });
    });
    other = ev.AddListener([&] { calls.push_back("other"); });
    // The first call runs only "self", which drops "other" before its turn and adds "late". The
    // second call finds only "late", so the two calls together record two entries.
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));

    // A destroyed owner's listeners are skipped.
    ev.RemoveAllListeners();
    // Two listeners share the owner p, one a method and one a lambda, so both kinds are covered
    // when p's object is destroyed.
    ev.AddListener(p, &Panelish::OnHit);
    ev.AddListener(p, [&] { calls.push_back("lambda of p"); });
    Destroy(&p->gameObject());
    calls.clear();
    // The listeners were never removed and no frame has run since Destroy, so Invoke itself has to
    // notice that the owner is gone.
    ev.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetTest, ButtonClickListenersChangeBetweenClicks) {
    GameObject* b = Panel("Bt", nullptr, {100, 100});
    auto* button = b->AddComponent<Button>();
    int first = 0, second = 0;
    const ListenerId id = button->onClick.AddListener([&] { ++first; });
    ui::Click(*b);
    // The second listener is added before the first is removed. The next click reaches only the
    // second, and the last click reaches neither because the button is no longer interactable,
    // which leaves both counts at 1.
    button->onClick.AddListener([&] { ++second; });
    button->onClick.RemoveListener(id);
    ui::Click(*b);
    button->set_interactable(false);
    ui::Click(*b);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// ---- toggles ----

// Tabs are built as a toggle, then its check mark linked and its value set without a call.
TEST_F(WidgetTest, AToggleBuiltOffShowsNoCheckMarkOnceShown) {
    GameObject* g = Rect("Group", nullptr, {600, 100});
    auto* group = g->AddComponent<ToggleGroup>();
    Graphic* marks[2];
    Toggle* t[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* o = Panel("T" + std::to_string(i), g, {100, 100}, {-200.f + 200.f * i, 0});
        marks[i] = Panel("Checkmark", o, {100, 100})->GetComponent<Graphic>();
        ASSERT_NE(marks[i], nullptr);
        t[i] = o->AddComponent<Toggle>();
        t[i]->graphic = marks[i];
        // The value is set before the toggle joins its group, so at this point no group takes part
        // in the change.
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->set_group(group);
    }
    // This frame starts the toggles, after which the marks must agree with the values set above.
    Step();
    EXPECT_TRUE(marks[0]->enabled());
    EXPECT_FALSE(marks[1]->enabled()) << "the tab that is off looks on";
    // Hidden before it first started and shown later: the same.
    g->SetActive(false);
    // Switches the mark on behind the toggle's back while the group is hidden. Showing the group
    // again must bring it back in line with the value, without waiting for a frame.
    marks[1]->set_enabled(true);
    g->SetActive(true);
    EXPECT_FALSE(marks[1]->enabled());
}

TEST_F(WidgetTest, ToggleSetWithoutNotifyCallsNothingAndGroupsKeepOneOn) {
    GameObject* g = Rect("Group", nullptr, {600, 100});
    auto* group = g->AddComponent<ToggleGroup>();
    std::vector<std::string> calls;
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* o = Panel("T" + std::to_string(i), g, {100, 100}, {-200.f + 200.f * i, 0});
        t[i] = o->AddComponent<Toggle>();
        t[i]->set_group(group);
        // Takes i by value, since the loop variable is gone by the time a listener runs; the
        // shared list is taken by reference. An entry such as "t1-" means toggle 1 reported off.
        t[i]->onValueChanged.AddListener(
            [&calls, i](bool on) { calls.push_back("t" + std::to_string(i) + (on ? "+" : "-")); });
    }

    t[0]->SetIsOnWithoutNotify(true);
    t[1]->SetIsOnWithoutNotify(true);  // switches t0 off, silently too
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());

    t[2]->set_isOn(true);
    // The group switches the old member off before the new one reports on, so a listener to "t2+"
    // never finds t1 still on.
    EXPECT_EQ(calls, (std::vector<std::string>{"t1-", "t2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), t[2]);

    // The only one on stays on; its listeners still hear it is on.
    calls.clear();
    // The group does not allow all members to be off at this point, so the request is turned down
    // and the value stays true.
    t[2]->set_isOn(false);
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"t2+"}));

    // Clicks: another member switches on; with switching off allowed, a click can clear it.
    calls.clear();
    ui::Click(t[0]->gameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"t2-", "t0+"}));
    group->set_allowSwitchOff(true);
    // t0 is the one that is on, so the click clears it and leaves the group with none on.
    ui::Click(t[0]->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
    t[1]->set_interactable(false);
    // A toggle that is not interactable ignores the click, although the group would accept it.
    ui::Click(t[1]->gameObject());
    EXPECT_FALSE(t[1]->isOn());
}

TEST_F(WidgetTest, ToggleCheckMarkFollowsTheValue) {
    GameObject* o = Panel("T", nullptr, {100, 100});
    GameObject* mark = Panel("Check", o, {50, 50});
    auto* t = o->AddComponent<Toggle>();
    t->graphic = mark->GetComponent<Image>();
    t->set_isOn(true);
    // The mark changes inside the setter, with or without notification; no frame runs in this
    // test.
    EXPECT_TRUE(mark->GetComponent<Image>()->enabled());
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->GetComponent<Image>()->enabled());
}

// A mark given after the toggle woke (the usual way a panel builds one) shows the value from the
// toggle's start, and when a group switches its already-off members off.
TEST_F(WidgetTest, ToggleCheckMarkGivenAfterWakeFollowsTheValue) {
    GameObject* groupObject = Panel("Group", nullptr, {300, 100});
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Image* marks[3];
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* o = Panel("T" + std::to_string(i), groupObject, {100, 100});
        t[i] = o->AddComponent<Toggle>();
        marks[i] = Panel("Check", o, {50, 50})->GetComponent<Image>();
        // The toggle was added before its mark existed, so nothing could be synchronised when it
        // woke. The mark stays enabled, as a fresh image is, until the toggle starts in the next
        // Step().
        t[i]->graphic = marks[i];
        t[i]->set_group(group);
    }
    for (Image* m : marks) EXPECT_TRUE(m->enabled()) << "a fresh image starts enabled";
    Step();
    for (Image* m : marks) EXPECT_FALSE(m->enabled()) << "the toggles are off";
    t[1]->SetIsOnWithoutNotify(true);
    group->NotifyToggleOn(*t[1], false);
    EXPECT_TRUE(marks[1]->enabled());
    EXPECT_FALSE(marks[0]->enabled());
    // The same toggles, marks switched on behind their back, set to what they already are.
    for (Image* m : marks) m->set_enabled(true);
    // No value changes here, since t1 is already on and the others are already off. The marks of
    // the off members must be refreshed all the same, so the group cannot skip a member just
    // because its value is unchanged.
    group->NotifyToggleOn(*t[1], false);
    EXPECT_FALSE(marks[0]->enabled());
    EXPECT_FALSE(marks[2]->enabled());
    EXPECT_TRUE(marks[1]->enabled());
}

// ---- images and texts ----

TEST_F(WidgetTest, FillAmountClampsAndRefusesNaN) {
    auto* img = Panel("Bar", nullptr, {300, 20})->GetComponent<Image>();
    // Values are clamped to 0 to 1, and the infinities follow the same rule: 7 and +infinity both
    // become 1, while -0.5 and -infinity become 0.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0.f}, {1.f, 1.f}, {7.f, 1.f},
                                             {std::numeric_limits<float>::infinity(), 1.f},
                                             {-std::numeric_limits<float>::infinity(), 0.f}};
    for (const auto& [in, out] : cases) {
        img->set_fillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << in;
    }
    img->set_fillAmount(0.4f);
    // NaN cannot be clamped to a meaningful end, so the setter keeps the earlier 0.4.
    img->set_fillAmount(std::nanf(""));
    EXPECT_EQ(img->fillAmount(), 0.4f);
    // Exactly one error for the whole test: the NaN is reported and the clamped values are not.
    EXPECT_EQ(log.errors(), 1);
}

TEST_F(WidgetTest, NativeSizeComesFromTheRegisteredSizeOrTheDefault) {
    auto* img = Panel("Icon", nullptr, {10, 10})->GetComponent<Image>();
    // No size is registered for this sprite, so the image takes the default of 100 x 100.
    img->set_sprite("Skill/Fire");
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform().rect().size(), Vector2(100, 100));
    Sprites::SetNativeSize("Image/bg_self", {640, 128});
    img->set_sprite("Image/bg_self");
    img->SetNativeSize();
    EXPECT_EQ(img->sprite(), "Image/bg_self");
    EXPECT_EQ(img->rectTransform().rect().size(), Vector2(640, 128));
    EXPECT_TRUE(Sprites::LoadManifest(R"({"Goods/1001": [64, 32]})"));
    EXPECT_EQ(Sprites::NativeSize("Goods/1001"), Vector2(64, 32));
    // A size must be a pair of numbers. The text here makes the load fail and registers nothing,
    // so the sprite keeps the default size checked below.
    EXPECT_FALSE(Sprites::LoadManifest(R"({"Goods/1002": "big"})"));
    EXPECT_FALSE(Sprites::LoadManifest("not json"));
    EXPECT_EQ(Sprites::NativeSize("Goods/1002"), Vector2(100, 100));
}

TEST_F(WidgetTest, RichTextTagsStayInTheStringAndStripForMeasuring) {
    const struct {
        const char* in;
        const char* plain;
    } cases[] = {
        {"Lv.<color=#46DE74>12</color>", "Lv.12"},
        {"<size=46>Big</size> <b>bold</b> <i>it</i>", "Big bold it"},
        {"<color=red>red</color><color=#11223344>a</color>", "reda"},
        {"a < b and <c> and </color> stay", "a < b and <c> and </color> stay"},  // not tags
        {"<color=#12>x</color>", "<color=#12>x</color>"},  // malformed colour kept; the close has nothing open
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.in), c.plain) << c.in;

    std::vector<RichTextRun> runs;
    // The base style is white at size 20. The nested tags change both for "9" alone, and once they
    // close, "!" returns to the base style. The six-digit colour leaves alpha at 1.
    RichText::Parse("Hp <color=#FF0000><size=30>9</size></color>!", Color(1.f), 20, runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Hp ");
    EXPECT_EQ(runs[1].text, "9");
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_EQ(runs[2].size, 20);
    EXPECT_EQ(runs[2].color, Color(1.f));

    auto* text = Panel("T", nullptr, {100, 40})->AddComponent<Text>();
    text->set_text("<color=#46DE74>5</color>");
    EXPECT_EQ(text->text(), "<color=#46DE74>5</color>");
    EXPECT_EQ(text->plainText(), "5");
    // With rich text off, tags are ordinary characters, so the plain text equals the string as
    // set.
    text->set_supportRichText(false);
    EXPECT_EQ(text->plainText(), text->text());
}

// ---- dropdown ----

TEST_F(WidgetTest, DropdownValueWithOrWithoutNotifyAndChoosingFromTheList) {
    GameObject* o = Panel("Dropdown", nullptr, {300, 60}, {0, 300});
    auto* dd = o->AddComponent<Dropdown>();
    auto* caption = Rect("Label", o, {300, 60})->AddComponent<Text>();
    // The caption is linked before the options arrive, so adding them shows the first one at once.
    dd->captionText = caption;
    std::vector<int> values;
    dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });

    dd->AddOptions(std::vector<std::string>{"Cabins", "Walls", "Towers"});
    EXPECT_EQ(caption->text(), "Cabins");
    dd->SetValueWithoutNotify(2);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(caption->text(), "Towers");
    // The value starts at 2 from the silent set. Setting 1 is a change and calls, setting 1 again
    // does not, and 9 is clamped to 2, which is again a change, so the listener hears 1 and then
    // 2.
    dd->set_value(1);
    dd->set_value(1);  // no change, no call
    dd->set_value(9);  // clamped to the last option, reported
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains("outside its 3 options"));

    // Rebuilding the options on show calls nothing.
    values.clear();
    // The value was 2, which the new list of two options does not have. Clearing brings it back to
    // 0 without a call.
    dd->ClearOptions();
    dd->AddOptions(std::vector<std::string>{"A", "B"});
    EXPECT_EQ(dd->value(), 0);
    EXPECT_TRUE(values.empty());

    // A click opens the list; choosing an item sets the value and closes it.
    ASSERT_TRUE(ui::Click(*o));
    ASSERT_TRUE(dd->expanded());
    // List items are named by their zero-based index, so "Item 1" is the second option and
    // choosing it gives the value 1.
    Transform* item = dd->list()->transform().Find("Item 1");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(ui::Click(item->gameObject()));
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_FALSE(dd->expanded());

    // A tap beside the list closes it without a change.
    ui::Click(*o);
    // The dropdown sits at (0, 300), so this point at the lower left is well clear of it and of
    // its list.
    ui::ClickAt(ToScreen({-400, -800}));
    EXPECT_FALSE(dd->expanded());
    // Still only the entry from choosing the item; closing the list this way reports nothing.
    EXPECT_EQ(values.size(), 1u);
}

// ---- input field ----

class InputFieldTest : public test::UiTest {
protected:
    // Builds a field with a label of the same size on top of it, and records change and
    // end-of-edit events in separate lists.
    void SetUp() override {
        GameObject* o = Panel("Input", nullptr, {400, 80});
        field = o->AddComponent<InputField>();
        label = Rect("Text", o, {400, 80})->AddComponent<Text>();
        // The label covers the whole field, so it is taken out of pointer picking and presses
        // reach the field beneath.
        label->set_raycastTarget(false);
        field->textComponent = label;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    }
    // Typed text reaches the focused field only when a frame runs, so each call stands for one
    // frame's worth of typing.
    void Type(const std::string& s) {
        Input::AddText(s);
        Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingWhileFocusedEditsAndEnterOrAPressElsewhereEndsTheEdit) {
    Type("ignored");  // not focused yet
    field->ActivateInputField();
    Type("Hel");
    // A line break ends the edit instead of entering the text, which gives the first "Hel" in the
    // list of ended edits.
    Type("\n");
    EXPECT_FALSE(field->isFocused());
    // A press focuses it again (it was still the selected object).
    ui::Click(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    // The characters are applied in order: "Hel" grows to "Hello", the backspace leaves "Hell",
    // and "!" makes "Hell!". All arrive in one frame, so the listener is called once, with the
    // final text.
    Type("lo\b!");
    EXPECT_EQ(field->text(), "Hell!");
    EXPECT_EQ(label->text(), "Hell!");
    EXPECT_EQ(changes, (std::vector<std::string>{"Hel", "Hell!"}));
    ui::ClickAt(ToScreen({0, 600}));  // empty space
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Hel", "Hell!"}));
    // A press on empty space also clears the selection, whereas after Enter the field was still
    // the selected object.
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitApplyToTypedAndSetText) {
    // Characters that do not fit are dropped and the rest is kept. A minus sign counts only at the
    // front of an integer, a decimal keeps its first point, and an address keeps its first @. The
    // limit counts UTF-16 units: "a" takes 1 and the emoji 2, which fills a limit of 3. The
    // emoji's literal is split before "bc" because those letters would otherwise be read as part
    // of the hex escape.
    const struct {
        ContentType type;
        int limit;
        const char* in;
        const char* out;
    } cases[] = {
        {ContentType::Standard, 0, "any text 1!", "any text 1!"},
        {ContentType::Standard, 5, "abcdefgh", "abcde"},
        {ContentType::Standard, 3, "a\xF0\x9F\x98\x80" "bc", "a\xF0\x9F\x98\x80"},  // the emoji is two UTF-16 units
        {ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {ContentType::Pin, 0, "12ab34", "1234"},
        {ContentType::Alphanumeric, 0, "a_b c9", "abc9"},
        {ContentType::Name, 0, " Jo  Ann's", "Jo Ann's"},
        {ContentType::EmailAddress, 0, "me@x@y.com", "me@xy.com"},
        {ContentType::Standard, 0, "two\nlines", "twolines"},
    };
    for (const auto& c : cases) {
        // The type and the limit go in before the text, since set_text filters by whatever is in
        // force when it is called.
        field->set_contentType(c.type);
        field->set_characterLimit(c.limit);
        field->set_text(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
    }
    field->set_characterLimit(-1);
    EXPECT_TRUE(log.Contains("must not be negative"));
    // The first byte announces a two-byte character, but the second is not a continuation byte, so
    // the text is reported as malformed.
    field->set_text("\xC3\x28");  // not UTF-8
    EXPECT_TRUE(log.Contains("not valid UTF-8"));
}

TEST_F(InputFieldTest, PasswordsShowMaskedAndSetWithoutNotifyCallsNothing) {
    field->set_contentType(ContentType::Password);
    field->SetTextWithoutNotify("s\xC3\xA9" "cret");
    EXPECT_TRUE(changes.empty());
    // The mask has one star per character, not per byte: the text has six characters in seven
    // bytes.
    EXPECT_EQ(field->displayText(), "******");
    EXPECT_EQ(label->text(), "******");
    // Only the display was masked. Changing the type redraws the label from the stored text at
    // once.
    field->set_contentType(ContentType::Standard);
    EXPECT_EQ(label->text(), "s\xC3\xA9" "cret");
    field->set_text("s\xC3\xA9" "cret");  // same text: no call
    EXPECT_TRUE(changes.empty());

    // Read-only blocks typing, even after a click on the field, and the text stays as it was set.
    field->set_readOnly(true);
    ui::Click(field->gameObject());
    Type("x");
    EXPECT_EQ(field->text(), "s\xC3\xA9" "cret");
}

}  // namespace
