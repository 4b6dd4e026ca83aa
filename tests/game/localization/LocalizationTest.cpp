/*
 * Checks how texts are looked up and how screens follow a change of language. The manager holds
 * the current language and a list of controls, and each control refreshes the elements of its own
 * screen. Most tests compare all texts of a small screen as one string, before and after a change.
 * The last two do without the shared manager.
 */
#include "SmallTables.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationValue.h"
#include "game/localization/Localized.h"

namespace brakvel {
namespace {

using enum CodeLocalization;
using Localization = SmallTables;

constexpr const char* screenData = R"({"LocalizationControl": {}, "children": {
    "Authored": {"Text": {"text": "Howdy"}, "LocalizationValue": {"idText": "hi"}},
    "Blank": {"Text": {}, "LocalizationValue": {"idText": "hi"}},
    "Hidden": {"active": false, "Text": {"text": "Howdy"}, "LocalizationValue": {"idText": "hi"}},
    "NoId": {"Text": {"text": "42"}, "LocalizationValue": {}}
}})";

std::string Shown(const Object& screen) {
    std::string shown;
    // The true brings in inactive objects too, which is why Hidden appears in the results. A space
    // follows each text, so an empty one shows up as two spaces in a row.
    for (const Text* text : screen.GetAllInTree<Text>(true)) shown += text->text + " ";
    return shown;
}

TEST_F(Localization, LooksInTheCurrentLanguageThenTheDefaultThenShowsTheId) {
    manager.ChangeLanguage(es);
    EXPECT_EQ(Localized("hi"), "Hola");
    // Spanish has no text for this id, so the default language supplies it.
    EXPECT_EQ(Localized("rare"), "Rare");
    // Values that are put in are not searched for placeholders again, so the "{0} {" given as the
    // second one stays as it is. When the second value is missing, its {1} is left standing.
    EXPECT_EQ(Localized("sell", 250, "{0} {"), "$250: {0} {");
    EXPECT_EQ(Localized("sell", 250), "$250: {1}");
    EXPECT_EQ(manager.GetText("nothing"), nullptr);
    EXPECT_EQ(Localized("nothing"), "nothing");
    EXPECT_EQ(t.log.Count("Missing text: nothing"), 1);
}

TEST_F(Localization, AControlRefreshesItsElementsOnlyWhenTheLanguageDiffers) {
    Object& screen = t.Make(screenData);
    int refreshes = 0;
    screen.FindChild("NoId")->Get<LocalizationValue>()->onChange.Listen(screen, [&] { ++refreshes; });
    // In the default language an authored text is kept, and only the empty one is filled in.
    EXPECT_EQ(Shown(screen), "Howdy Hi Howdy 42 ");

    manager.ChangeLanguage(es);
    manager.ChangeLanguage(es);
    EXPECT_EQ(Shown(screen), "Hola Hola Hola 42 ");
    EXPECT_EQ(refreshes, 1);

    screen.SetActive(false);
    manager.ChangeLanguage(pt);
    // A control on an inactive screen misses the change and catches up when the screen is switched
    // on again.
    EXPECT_EQ(Shown(screen), "Hola Hola Hola 42 ");
    screen.SetActive(true);
    EXPECT_EQ(Shown(screen), "Oi Oi Oi 42 ");
    // A screen made while another language is current is translated at once, authored texts
    // included.
    EXPECT_EQ(Shown(t.Make(screenData)), "Oi Oi Oi 42 ");
}

TEST_F(Localization, AControlWithAListServesOnlyThoseOnIt) {
    Json data = Json::Parse(screenData, "screen");
    data.Set("LocalizationControl", Json::Parse(R"({"localization": ["Blank"]})", "control"));
    const Object& screen = t.Make(data.Dump());
    manager.ChangeLanguage(es);
    EXPECT_EQ(Shown(screen), "Howdy Hola Howdy 42 ");
}

TEST_F(Localization, ASecondManagerDestroysItselfAndChangesNothing) {
    t.Make(screenData);
    manager.ChangeLanguage(pt);
    // The handle turns false once its object is destroyed, so it can be checked after the run
    // without touching a dead object.
    const Handle<Object> second = t.Make(smallManager);
    t.Run();
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalizationManager::Instance.Get(), &manager);
    EXPECT_EQ(LocalizationManager::code, pt);
    EXPECT_EQ(manager.listControls.size(), 1u);
}

TEST(LocalizationAlone, ElementsKeepTheirTextWithoutAManager) {
    TestWorld t;
    Object& screen = t.Make(screenData);
    auto& control = *screen.Get<LocalizationControl>();
    // Set to a language other than the default, so that the return to en can be seen.
    control.currentCode = es;
    control.ChangeLocalization();
    EXPECT_EQ(control.currentCode, en);
    // Blank stays empty without a manager, which gives the two spaces after the first Howdy.
    EXPECT_EQ(Shown(screen), "Howdy  Howdy 42 ");
}

TEST(LocalizationAlone, AnIdInTwoSectionsStopsTheLoad) {
    TestWorld t;
    // Texts are looked up by id alone, without the section, so "hi" in both a and b would be
    // ambiguous.
    EXPECT_THROW(t.Make(R"({"LocalizationManager": {"data": {"languages": ["en"], "defaultCode": "en",
                            "sections": {"a": {"hi": ["Hi"]}, "b": {"hi": ["Ho"]}}}}})"),
                 ContentError);
}

}  // namespace
}  // namespace brakvel
