/*
 * Covers the naming of heroes and the renaming of the account. Heroes without a name are asked for
 * one at a time, also at the next launch, and the first hero's name becomes the account's.
 * Renaming the account happens in the hall, needs the server and is limited by a waiting time, so
 * those tests move the clock by hand and use AccountReset to see whether a change was used up.
 */
#include "engine/Input.h"
#include "support/Newcomer.h"
#include "support/Reserves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

namespace ombrekin::test {
namespace {

using namespace std::chrono_literals;

TEST(HeroNaming, TheFirstHeroNeedsANameAndGivesItToTheAccount) {
    Newcomer player;
    player.Launch();
    player.PlayUpTo("name-1");
    EXPECT_EQ(player.Text("NameTitle"), "Welcome Adventurer\nYour First Hero is a Barbarian");

    // An empty name is not accepted, so the same prompt stays. The name that follows contains a
    // letter outside ASCII and must arrive unharmed.
    player.NameHero("");
    EXPECT_EQ(player.Prompt(), "name-1");
    player.Type("Åsa the Bold");
    player.Snap("name-hero");
    engine::Input(player.Game().Scene).Submit();
    EXPECT_EQ(player.Prompt(), "story-4");
    EXPECT_EQ(player.Account().AccountName, "Åsa the Bold");
}

TEST(HeroNaming, HeroesLeftNamelessAreAskedForInTurnAndNoTwoShareAName) {
    Newcomer player;
    player.LaunchInTown();
    AddReserve(player, 3, "Wizard", "");
    player.Account().Currencies->Gold = 500;
    player.Tap("Town/ToTavern");
    player.Tap("Tavern/Recruit");
    player.Tap("RecruitCheck/Yes");
    // The class is read back from the new hero because the test can't know which one the tavern
    // will give.
    const std::string recruited = player.Account().Hero[2]->ImageName;
    EXPECT_EQ(player.Text("NameTitle"), "You have Recruited a New Hero from the " + recruited + " Class");
    // Launches while the new hero is still nameless. The question has to come back, now with a
    // different title.
    player.Launch();

    EXPECT_EQ(player.Text("NameTitle"), "You Need to Name Your " + recruited);
    player.NameHero("Osric");
    EXPECT_EQ(player.ReadMessage(), "Invalid Name");
    EXPECT_EQ(player.Account().Hero[2]->Name, "");
    // The refused "Osric" is still in the field, so typing " II" completes it to "Osric II".
    player.NameHero(" II");

    EXPECT_EQ(player.Text("NameTitle"), "You Need to Name Your Wizard");
    // Names are compared with regard to case, so "OSRIC" may stand beside "Osric".
    player.NameHero("OSRIC");
    player.Launch();
    EXPECT_EQ(player.Prompt(), "");
    EXPECT_EQ(player.Account().Hero[2]->Name, "Osric II");
    EXPECT_EQ(player.Account().Hero[3]->Name, "OSRIC");
    EXPECT_EQ(player.Account().AccountName, "Osric");
}

class AccountNaming : public testing::Test {
protected:
    AccountNaming() {
        player.LaunchInTown();
        player.Tap("Town/ToHall");
    }

    // Returns without waiting for the outcome, so a test can tap again while the change is still
    // under way.
    void Ask(std::string_view name) {
        player.Tap("Rename");
        player.Type(name);
        player.Tap("NameAccount/Yes");
    }

    /// Gives the refusal, if there is one.
    std::string Rename(std::string_view name) {
        Ask(name);
        // The wait is limited, since a dialog that never closes should fail the test and not hang
        // it.
        player.WaitUntil([this] { return !player.Sees("NameAccount"); }, 2);
        return player.Sees("BasicDialog") ? player.ReadMessage() : "";
    }

    Player player;
};

TEST_F(AccountNaming, ChangesOnceInTwentyTwoHours) {
    EXPECT_EQ(Rename("Wayfarers"), "");
    // After 21:30 hours, 30 minutes of the 22 hours remain. At exactly 22 hours the change is
    // still refused with nothing left to wait, and one second later it is granted. The refused
    // attempts in between don't restart the wait.
    player.Host.Today += 21h + 30min;
    EXPECT_EQ(Rename("Hasty"), "You Must Wait 0 Hours 30 Minutes Before Changing Your Account Name Again.");
    player.Host.Today += 30min;
    EXPECT_EQ(Rename("Hasty"), "You Must Wait 0 Hours 0 Minutes Before Changing Your Account Name Again.");
    EXPECT_EQ(player.Account().AccountName, "Wayfarers");

    player.Host.Today += 1s;
    EXPECT_EQ(Rename("Patient"), "");
    player.Launch();
    EXPECT_EQ(player.Account().AccountName, "Patient");
}

TEST_F(AccountNaming, NeedsTheServer) {
    player.Http.Offline = true;
    EXPECT_EQ(Rename("Wayfarers"), "Cannot Connect to the Server. You Must be Online to Change Your Account Name");
    EXPECT_EQ(player.Account().AccountName, "Osric");
    // An empty AccountReset means the failed attempt didn't start the waiting time.
    EXPECT_EQ(player.Account().AccountReset, "");
}

TEST_F(AccountNaming, ADoubleTapRenamesOnceWithoutComplaint) {
    Ask("Wayfarers");
    player.Snap("name-account");
    // Taps again before the first change is through. A second request would run into the waiting
    // time and bring up a refusal.
    player.Tap("NameAccount/Yes");
    player.Wait(2);
    EXPECT_EQ(player.Account().AccountName, "Wayfarers");
    EXPECT_FALSE(player.Sees("BasicDialog"));
}

TEST_F(AccountNaming, AnEmptyOrCancelledNameDoesNotUseUpTheChange) {
    Ask("");
    player.Wait(2);
    // The empty name left the dialog open, so this goes into the same field. No then follows
    // directly on Yes and has to call the change off in time.
    player.Type("Mistake");
    player.Tap("NameAccount/Yes");
    player.Tap("NameAccount/No");
    player.Wait(2);
    EXPECT_EQ(player.Account().AccountName, "Osric");
    EXPECT_EQ(player.Account().AccountReset, "");
}

} // namespace
} // namespace ombrekin::test
