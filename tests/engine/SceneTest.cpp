/*
 * Loads small scenes from XML text, acts on them through taps, keys and ticks, and checks what
 * comes out. The fixture writes each text to a file in its own temporary folder and loads it with
 * two bound handlers. Handler calls and faults that the scene reports go into one list, so a test
 * can compare both in order. Nothing clears that list during a test, so a later expectation still
 * contains the earlier calls.
 */
#include "engine/Bindings.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/SceneLoader.h"
#include "engine/XmlFile.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Loads a scene from a text, with handlers that write down their calls.
class SceneFromText : public testing::Test {
public:
    void Note(std::string_view what) { calls.emplace_back(what); }
    void Count(int number, bool /*flag*/) { calls.push_back(std::to_string(number)); }

protected:
    SceneFromText() {
        std::filesystem::create_directories(folder);
        bindings.Bind("Note", *this, &SceneFromText::Note);
        bindings.Bind("Count", *this, &SceneFromText::Count);

        const Clip idle{.Name = "Idle", .Length = 1, .Loops = true};
        const Clip attack{.Name = "Attack", .Length = 0.5F, .Next = "Idle", .SoundAt = 0.25F};
        const Clip die{.Name = "Die", .Length = 0.5F, .Moves = {{"all", Move::Channel::Alpha, {{0, 1}, {1, 0}}}}};
        assets.Animators["Imp"] = {.Parts = {Sprite{}}, .Motion = {{idle, attack, die}}, .Extent = 128};
    }
    ~SceneFromText() override { std::filesystem::remove_all(folder); }

    void Load(std::string_view elements) {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before LoadScene reads it.
        std::ofstream(folder / "test.xml") << "<scene in='All'>\n" << elements << "\n</scene>";
        LoadScene(scene, folder, bindings);
    }

    SceneObject& Object(std::string_view name) { return scene.GetRegistry("All").Find(name); }

    void Tap(Vec2 point) {
        input.Press(point);
        input.Release(point);
    }

    // Sixty ticks make a second: 30 of them move an object with a velocity of 120 by 60 units.
    void Wait(int ticks) {
        for (; ticks > 0; --ticks)
            scene.Tick();
    }

    // The process id keeps test processes that run side by side out of each other's folders, which
    // the destructor deletes.
    const std::filesystem::path folder = testing::TempDir() + "ombrekin-scene-" + std::to_string(getpid());
    std::vector<std::string> calls;
    Assets assets;
    Bindings bindings;
    // Members are built in the order of their declaration, so the assets have to stand before the
    // scene and the scene before the input.
    Scene scene{assets, [this](const std::string& fault) { Note(fault); }};
    Input input{scene};
};

TEST_F(SceneFromText, RepeatsTemplatesAndStylesBuildAGridOfBoundButtons) {
    Load(R"xml(<style name="wide" w="90"/>
            <template name="cell" side="10"><button style="wide" h="{side * 2}"/></template>
            <repeat count="6" columns="3" dx="100" dy="-100">
              <cell name="Cell{i}" side="40" x="-100" on="Count({i * 10}, true)"><label text="No. {i}"/></cell>
            </repeat>)xml");
    // Cell 5 is the second of the second row: x = -100 + 100 = 0 and y = -100. The style gives it
    // a width of 90, and the side of 40 replaces the template's 10, so that its height is 80.
    SceneObject& fifth = scene.GetRegistry("All")[5];
    EXPECT_EQ(fifth.Name, "Cell5");
    EXPECT_EQ(fifth.Position, (Vec2{0, -100}));
    EXPECT_EQ(fifth.Size, (Vec2{90, 80}));
    EXPECT_EQ(fifth.Text(), "No. 5");
    // The button reaches from -45 to 45, so the tap at 40 hits it and the one at 50 falls into the
    // gap before the next column, which starts at 55.
    Tap({40, -130});
    Tap({50, -130});
    EXPECT_THAT(calls, ElementsAre("50"));
}

TEST_F(SceneFromText, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<group>", "test.xml:3: "},
        {"<button on='Nobody'/>", "test.xml:2: there is no handler \"Nobody\""},
        {"<button on='Count(one, true)'/>", "test.xml:2: \"one\" is not a number"},
        {"<button on='Count(1)'/>", "test.xml:2: it takes 2 arguments"},
        {"<group>\n<image sprite='Ui/gone'/></group>", "test.xml:3: there is no picture \"Ui/gone\""},
        {"<label colour='#ffffff'/>", "test.xml:2: the attribute \"colour\" means nothing here"},
        {"<group name='Twin'/><group name='Twin'/>", "test.xml:2: All already has a \"Twin\""},
        {"<template name='loop'><loop/></template><loop/>", "test.xml:2: a template uses itself"},
        {"<blink/>", "test.xml:2: there is no element or template <blink>"},
    };
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { Load(wrong.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(wrong.second)));
}

TEST_F(SceneFromText, AFailedLookupIsReportedAndHarmless) {
    Load("<group name='Bare'/>");
    // Looking up an unknown name still gives an object that takes calls, and the fault is written
    // down once.
    Object("Gone").SetText("lost");
    Object("Bare").SetInteractable(false);
    EXPECT_THAT(calls, ElementsAre("All has no \"Gone\"", "\"Bare\" has no button"));
    EXPECT_THAT(ListDraws(scene), IsEmpty());
}

TEST_F(SceneFromText, OnlyAnEnabledUncoveredButtonIsClickedAndOnlyWhenReleasedOnIt) {
    Load(R"xml(<layer name="Low"/><layer name="High"/>
            <group name="Cover" layer="High" blocks="true"/>
            <button name="Go" layer="Low" w="100" h="100" on="Note(click)" on-press="Note(down)" on-release="Note(up)"/>)xml");
    // The first tap is stopped by the cover in the higher layer, the second by the disabled
    // button. Neither may even cause a press.
    Tap({});
    Object("Cover").Hide();
    Object("Go").SetInteractable(false);
    Tap({});
    EXPECT_THAT(calls, IsEmpty());

    Object("Go").SetInteractable(true);
    input.Press({});
    // The button ends at 50, so a release at 200 still sends its release but no click. On a full
    // tap the click comes last.
    input.Release({200, 0});
    Tap({});
    EXPECT_THAT(calls, ElementsAre("down", "up", "down", "up", "click"));
}

TEST_F(SceneFromText, ATextInputCountsCharactersNotBytes) {
    Load("<input name='Field' limit='4' on='Note(enter)'><label/></input>");
    input.Type("unheard");
    Tap({});
    // The line break is dropped, the next four characters take seven bytes and fill the limit, and
    // the exclamation mark no longer fits. Backspace then removes all three bytes of the last
    // character.
    input.Type("Zo\n\u00eb\u2603!");
    EXPECT_EQ(Object("Field").Text(), "Zo\u00eb\u2603");
    input.Backspace();
    input.Submit();
    EXPECT_EQ(Object("Field").Text(), "Zo\u00eb");
    EXPECT_THAT(calls, ElementsAre("enter"));

    Object("Field").Hide();
    EXPECT_FALSE(input.WantsKeyboard());
}

TEST_F(SceneFromText, NoKeyReachesATextInputThatADialogCovers) {
    Load(R"xml(<layer name="Low"/><layer name="High"/>
            <input name="Field" layer="Low" w="300" h="100" limit="9" on="Note(enter)"><label text="Bruna"/></input>
            <group name="Cover" layer="High" blocks="true" w="400" h="400"/>)xml");
    Object("Cover").Hide();
    Tap({});
    Object("Cover").Show();
    input.Type("x");
    EXPECT_EQ(Object("Field").Text(), "Bruna");
    input.Backspace();
    EXPECT_EQ(Object("Field").Text(), "Bruna");
    input.Submit();
    EXPECT_THAT(calls, IsEmpty());

    Object("Cover").Hide();
    // The field kept the focus while it was covered, so typing goes on without another tap.
    input.Type("x");
    input.Submit();
    EXPECT_EQ(Object("Field").Text(), "Brunax");
    EXPECT_THAT(calls, ElementsAre("enter"));
}

TEST_F(SceneFromText, ATriggerActsAtOnceAndAnInterruptedClipStaysSilent) {
    Load("<figure name='Imp' animator='Imp' on-sound='Note(swish)'/>");
    Animator& imp = Object("Imp").GetAnimator();
    imp.SetTrigger("Attack");
    EXPECT_EQ(imp.CurrentClipLength(), 0.5F);
    // The attack lasts 0.5 seconds, or 30 ticks, so one tick more is sure to be in the clip that
    // follows it.
    Wait(31);
    EXPECT_EQ(imp.CurrentClip(), "Idle");

    imp.SetTrigger("Attack");
    // This cuts the second attack off before its sound at 0.25 seconds, so the one swish comes
    // from the first attack. Dying fades every part out, which leaves nothing to draw.
    imp.SetTrigger("Die");
    Wait(120);
    EXPECT_THAT(calls, ElementsAre("swish"));
    EXPECT_THAT(ListDraws(scene), IsEmpty());

    Object("Imp").Hide();
    Object("Imp").Show();
    EXPECT_EQ(imp.CurrentClip(), "Idle");
}

TEST_F(SceneFromText, MotionUnderAnOpaqueScreenDoesNotChangeTheFrame) {
    Load("<image name='Ball' solid='true'/><image name='Screen' solid='true' opaque='true'/>");
    Object("Ball").SetVelocity({120, 0});
    // The ball is behind an opaque screen and left out of the list, so the lists stay equal while
    // it moves and differ once the screen is hidden.
    const DrawList before = ListDraws(scene);
    Wait(30);
    EXPECT_NEAR(Object("Ball").Position.x, 60, 0.01);
    EXPECT_TRUE(ListDraws(scene) == before);
    Object("Screen").Hide();
    EXPECT_FALSE(ListDraws(scene) == before);
}

TEST_F(SceneFromText, WaitsRunOnceInOrderAndNeverInTheTickThatAskedForThem) {
    scene.Time().After(0.5F, [&] {
        Note("first");
        scene.Time().After(0, [&] { Note("third"); });
    });
    scene.Time().After(0.5F, [&] { Note("second"); });
    // Half a second is 30 ticks: nothing may run after 29, and both waits run in the next. The
    // wait of 0 that the first one asks for has to be left for a later tick.
    Wait(29);
    EXPECT_THAT(calls, IsEmpty());
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    Wait(100);
    EXPECT_THAT(calls, ElementsAre("first", "second", "third"));
}

} // namespace
} // namespace engine
