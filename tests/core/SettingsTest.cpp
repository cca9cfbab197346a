/*
 * Works the settings dialog by taps and drags in a running game and checks where each control's
 * effect lands: in the account, the audio player, the device or the scene. The SettingsMenu tests
 * all begin in town with the dialog already open. The last test starts without that fixture,
 * because it opens the dialog from the world map and then tries to from the board.
 */
#include "support/Player.h"

#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

class SettingsMenu : public testing::Test {
protected:
    SettingsMenu() {
        player.Settings.ContactAddress = "makers@example.test";
        // The comma is there to be kept: the link test expects the address to reach the device
        // unchanged.
        player.Settings.WebSite = "https://example.test/a,b";
        player.LaunchInTown();
        player.Tap("Town/OpenSettings");
    }

    // The alpha of one slideshow picture: 0 is invisible and 255 fully shown.
    int Opacity(int slide) {
        return player.Game().DialogObj.Find("DisplayedImage" + std::to_string(slide)).GetImage().Color.a;
    }

    Player player;
};

TEST_F(SettingsMenu, SlidersStartAtTheSavedVolumesAndSetThePlayers) {
    player.Snap("settings");
    EXPECT_EQ(player.Text("Version"), "Version 1.2.3");
    EXPECT_FLOAT_EQ(player.Game().GameSound.Volume, 0.6F);
    EXPECT_FLOAT_EQ(player.Audio.MusicVolume, 0.05F);

    // A quarter of the width to the right of the middle is three quarters along the slider, 0.5 +
    // 0.25 = 0.75. The music player gets a tenth of that, 0.075.
    player.Press("MusicSlider", {player.Find("MusicSlider").Size.x / 4, 0});
    player.Release();
    EXPECT_FLOAT_EQ(player.Account().MusicVolume, 0.75F);
    EXPECT_FLOAT_EQ(player.Audio.MusicVolume, 0.075F);
    // Moving one slider must leave the other volume alone.
    EXPECT_FLOAT_EQ(player.Account().SoundVolume, 0.5F);
}

TEST_F(SettingsMenu, AutoModeChangesOnlyWhenConfirmed) {
    // The tap only opens the question. The account changes on Yes, and the next question then
    // offers the opposite.
    player.Tap("AutoMode");
    player.Snap("auto-mode");
    player.Tap("AutoDialog/No");
    EXPECT_FALSE(player.Account().AutoActivated);

    player.Tap("AutoMode");
    player.Tap("AutoDialog/Yes");
    EXPECT_TRUE(player.Account().AutoActivated);
    player.Tap("AutoMode");
    EXPECT_EQ(player.Text("AutoQuestion"), "Do you want to Disable Auto Mode?");
}

TEST_F(SettingsMenu, LinksAndScreenshotsGoToTheDevice) {
    player.Tap("Contact");
    player.Tap("WebSite");
    player.Tap("Screenshot");
    // Links are listed in the order of the taps, the mail address first.
    EXPECT_THAT(player.Host.Links,
                ElementsAre("mailto:makers@example.test?subject=Ombrekin", "https://example.test/a,b"));
    EXPECT_THAT(player.Host.Captures, ElementsAre("data/Ombrekin.png"));
}

TEST_F(SettingsMenu, CreditsRollAndStartAgainWhenReopened) {
    player.Tap("OpenCredits");
    const float start = player.Find("Roll").Position.y;
    player.Tap("NextSlide");
    player.Wait(5);
    player.Snap("credits");
    // The roll moves 60 units a second, so 5 seconds make 300. The picture asked for by NextSlide
    // has faded in fully within the same time.
    EXPECT_FLOAT_EQ(player.Find("Roll").Position.y, start + 300);
    EXPECT_EQ(Opacity(1), 255);

    player.Tap("Credits/Close");
    player.Tap("OpenCredits");
    // Reopening begins from the first position and not from where the roll was when it was closed.
    EXPECT_EQ(player.Find("Roll").Position.y, start);
}

TEST_F(SettingsMenu, TheSlideshowFadesThreePicturesInAndOut) {
    player.Tap("OpenCredits");
    player.Tap("PlaySlides");
    for (int slide = 1; slide <= 3; ++slide) {
        // Each picture has to be seen full and then gone before the next is awaited, so one that
        // is skipped or out of turn runs into the time limit.
        player.WaitUntil([&] { return Opacity(slide) == 255; }, 6);
        player.WaitUntil([&] { return Opacity(slide) == 0; }, 6);
    }
    // Time enough for a further picture to show up, if the show did not end after the third.
    player.Wait(10);
    EXPECT_FALSE(player.Sees("DisplayedImage4"));
}

TEST(SettingsButton, OpensOnTheWorldMapThoughTheBoardIsLockedAndClosesBackToIt) {
    Player player;
    player.LaunchInTown();
    player.Tap("LeaveTown");
    // Set by hand to lock the board. The map's own settings button has to work all the same.
    player.Game().BlockMovement = true;
    player.Tap("World/OpenSettings");
    EXPECT_EQ(player.LastSound(), "Click");
    EXPECT_TRUE(player.CanTap("Settings/Close"));
    player.Tap("Settings/Close");
    EXPECT_FALSE(player.Sees("Settings"));
    EXPECT_TRUE(player.CanTap("World/Level1"));

    player.Tap("World/Level1");
    // The map must be gone first, so that the tap below is made on the board.
    player.WaitUntil([&] { return !player.Sees("World"); });
    // The same flag now makes the board's button refuse, with the error sound and no dialog.
    player.Game().BlockMovement = true;
    player.Tap("SettingsButton");
    EXPECT_EQ(player.LastSound(), "Error");
    EXPECT_FALSE(player.Sees("Settings"));
}

} // namespace
} // namespace ombrekin::test
