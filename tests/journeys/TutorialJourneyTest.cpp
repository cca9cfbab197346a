/*
 * Follows a newcomer through the scripted tutorial and checks, prompt by prompt, that the order is
 * right, that each hint is true and that the pointing hand is of use. For a forced step it works
 * out from the scene what is drawn, what is hidden and what the hand or the hint would cover,
 * using simple circles and boxes. The journey runs for many seeds, with hasty and slow players,
 * and ends by checking the account before and after a relaunch. A second test breaks off at
 * several points and expects the tutorial to begin again.
 */
#include "core/Party.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "items/QuestSystem.h"
#include "platform/Offscreen.h"
#include "support/Newcomer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace ombrekin::test {
namespace {

using engine::SceneObject;

// One prompt of the tutorial. Control stays empty for prompts that point at nothing, and the
// pointer checks are then skipped.
struct Beat {
    std::string_view Prompt;
    /// What the hint of a forced step names.
    std::string_view Control{};
};

// The prompts in the exact order that they must appear. The journey stops at the first one that
// differs, so a step added to the tutorial needs its entry here at the right place.
constexpr Beat Script[] = {
    {"story-1"},
    {"story-2"},
    {"story-3"},
    {"name-1"},
    {"story-4"},
    {"tip-1"},
    {"step-1", "Area24"},
    {"tip-2"},
    {"step-2", "Area38"},
    {"step-3", "Area33"},
    {"step-4", "DropReward/Close"},
    {"step-5", "InventoryButton"},
    {"step-6", "Inventory/Slot1"},
    {"step-7", "Inventory/EquipButton"},
    {"step-8", "Inventory/Close"},
    {"step-9", "Area24"},
    {"tip-3"},
    {"step-10", "SkillsButton"},
    {"step-11", "CharacterScreen/Skill1"},
    {"step-12", "SelectSkill/SelectSkill1"},
    {"step-13", "SelectSkill/ChooseSkill"},
    {"step-14", "CharacterScreen/Back"},
    {"step-15", "Area21"},
    {"step-16", "SpecialButton"},
    {"step-17", "Area27"},
    {"tip-4"},
    {"step-18", "PortalButton"},
    {"step-19", "TeleportCheck/Yes"},
    {"story-5"},
    {"step-20", "Town/ToTavern"},
    {"tip-5"},
    {"step-21", "Tavern/Recruit"},
    {"step-22", "RecruitCheck/Yes"},
    {"name-2"},
    {"step-23", "Tavern/ChangeParty"},
    {"step-24", "PartyScreen/Char1Join"},
    {"step-25", "PartyScreen/Back"},
    {"step-26", "Tavern/Back"},
    {"step-27", "Town/LeaveTown"},
    {"tip-6"},
    {"reward"},
    {"story-6"},
};

/// Where the hand's drawing lies in its picture of 200 × 200 units (y down): circles over its finger, its thumb, its
/// fist and its cuff.
struct Circle {
    engine::Vec2 Center;
    float Radius;
};
constexpr float HandPicture = 200;
constexpr Circle HandShape[] = {{{135, 47}, 14},  {{121, 62}, 14}, {{110, 113}, 39},
                                {{127, 135}, 26}, {{68, 82}, 15},  {{79, 139}, 39}};

// Takes the point of the box nearest to the circle's middle and compares squared distances, which
// saves a root. A circle of radius 5 at (0, 0) and a box of 12 × 4 around (10, 0) overlap: the
// nearest point is (4, 0), and 16 < 25. Merely touching doesn't count.
bool Overlap(const Circle& circle, engine::Vec2 center, engine::Vec2 size) {
    const engine::Vec2 nearest{std::clamp(circle.Center.x, center.x - size.x / 2, center.x + size.x / 2),
                               std::clamp(circle.Center.y, center.y - size.y / 2, center.y + size.y / 2)};
    return (nearest - circle.Center).SquaredLength() < circle.Radius * circle.Radius;
}

// Two boxes overlap when their middles are closer than half their summed sizes on both axes.
// Widths of 10 and 6 overlap at less than 8 apart, and boxes that only share an edge don't.
bool Overlap(engine::Vec2 center, engine::Vec2 size, engine::Vec2 otherCenter, engine::Vec2 otherSize) {
    const engine::Vec2 apart = center - otherCenter;
    const engine::Vec2 reach = (size + otherSize) * 0.5F;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
}

bool Overlap(const SceneObject& one, const SceneObject& other) {
    return Overlap(one.WorldPosition(), one.Size, other.WorldPosition(), other.Size);
}

// An object counts as within itself. A null ancestor gives false, because the walk ends before
// null is compared, and ExpectNothingElseCovered relies on that when the inventory doesn't matter.
bool Within(const SceneObject& object, const SceneObject* ancestor) {
    for (const SceneObject* step = &object; step; step = step->Parent())
        if (step == ancestor)
            return true;
    return false;
}

/// Whether an object's picture hides what is drawn before it under its box: a solid fill, or a picture that inks
/// nearly all of its box, as a dialog's panel does. A shade that dims what lies under it hides nothing.
bool Hides(const SceneObject& object) {
    // Anything even slightly transparent lets what is under it show through, so only full alpha
    // goes on to the tests below.
    if (!object.AsImage || object.AsImage->Color.a < 255)
        return false;
    if (object.AsImage->Solid)
        return true;
    // Measured once for each picture and kept for the whole run. The key is the sprite's address,
    // so a sprite has to stay where it is between calls.
    static std::map<const engine::Sprite*, bool> full;
    const engine::Sprite* picture = object.AsImage->Picture;
    if (!picture)
        return false;
    // The entry is inserted as false and filled in only when it is new, so later calls find the
    // measured answer.
    const auto [known, first] = full.try_emplace(picture);
    if (first)
        known->second = platform::InkCoverage(*picture) > 0.9F;
    return known->second;
}

/// Where a label's letters lie, about its middle.
engine::Bounds Letters(const SceneObject& label) {
    // The result is relative to the label, so callers add its world position before comparing it
    // with anything else.
    return platform::InkedText(label.AsLabel->Text, label.AsLabel->Style, label.Size);
}

/// The visible objects in the order that they are drawn, from the last that covers the whole canvas on.
void InDrawingOrder(SceneObject& object, std::vector<SceneObject*>& drawn) {
    // An inactive object is left out together with everything below it.
    if (!object.IsActive())
        return;
    // An opaque object covers all that was drawn so far, its own ancestors included, so the list
    // starts afresh with it.
    if (object.Opaque)
        drawn.clear();
    drawn.push_back(&object);
    // This is a copy, so sorting it leaves the scene's own order alone.
    std::vector<SceneObject*> children = object.Children();
    // Children with a greater y come first, and those lower on the screen are drawn over them. The
    // sort is stable, so children at the same height keep their order.
    if (object.SortsChildren)
        std::ranges::stable_sort(children, std::greater{}, [](const SceneObject* child) { return child->Position.y; });
    for (SceneObject* child : children)
        InDrawingOrder(*child, drawn);
}

/// What the player can see and might want to read or tap: the letters of every label and the picture of every
/// control's icon, dimmed or not, that nothing drawn after it hides.
struct Sight {
    const SceneObject* Object;
    engine::Bounds Box;
};

// Collects labels with text and icons with a picture, then drops each one that a single later
// object hides completely. Something covered in part, or only by two objects together, still
// counts as in sight.
std::vector<Sight> InSight(engine::Scene& scene) {
    std::vector<SceneObject*> drawn;
    InDrawingOrder(scene.Root(), drawn);
    std::vector<Sight> seen;
    for (auto object = drawn.begin(); object != drawn.end(); ++object) {
        const SceneObject& shown = **object;
        engine::Bounds box;
        if (shown.AsLabel && !shown.AsLabel->Text.empty()) {
            box = Letters(shown);
            box.Center = box.Center + shown.WorldPosition();
        } else if (shown.AsImage && shown.Name == "Icon" && shown.AsImage->Picture) {
            // The inked area depends on the size that the picture is drawn at, so the size is part
            // of the key. The stored box is relative to the icon, and the position is added to a
            // copy.
            static std::map<std::pair<const engine::Sprite*, std::pair<float, float>>, engine::Bounds> inks;
            const auto key = std::pair{shown.AsImage->Picture, std::pair{shown.Size.x, shown.Size.y}};
            const auto [known, first] = inks.try_emplace(key);
            if (first)
                known->second = platform::InkedPicture(*shown.AsImage->Picture, shown.Size);
            box = known->second;
            box.Center = box.Center + shown.WorldPosition();
        } else {
            continue;
        }
        // Only objects drawn later can hide this one, and they must contain its whole box. A cover
        // 100 wide hides a box 40 wide while the middles are at most 30 apart: 30 * 2 <= 100 - 40.
        // A cover smaller than the box makes the right side negative and never hides it.
        const bool hidden = std::any_of(object + 1, drawn.end(), [&](const SceneObject* over) {
            const engine::Vec2 apart = over->WorldPosition() - box.Center;
            return Hides(*over) && std::abs(apart.x) * 2 <= over->Size.x - box.Size.x &&
                   std::abs(apart.y) * 2 <= over->Size.y - box.Size.y;
        });
        if (!hidden)
            seen.push_back({&shown, box});
    }
    return seen;
}

/// The hand lies over nothing in sight but what it points at: no label's letters, the control's own included, nor a
/// dialog's own text, nor the hint's, and no other control's icon. While the player picks and equips the Hatchet, the
/// hint lies over none of the inventory's words either.
void ExpectNothingElseCovered(Newcomer& player, std::string_view path) {
    engine::Scene& scene = player.Game().Scene;
    const SceneObject& picture = player.Find("PointerLoc").Child("Hand").Child(0);
    const engine::Transform placement = picture.WorldTransform();
    std::vector<Circle> hand;
    for (const Circle& part : HandShape) {
        // Turns picture units with y down into an offset from the middle with y up. The fingertip
        // circle at (135, 47) lies at 135 / 200 - 0.5 = 0.175 of the width and 0.5 - 47 / 200 =
        // 0.265 of the height.
        const engine::Vec2 local{(part.Center.x / HandPicture - 0.5F) * picture.Size.x,
                                 (0.5F - part.Center.y / HandPicture) * picture.Size.y};
        // One factor serves for the radius, so the hand has to be scaled evenly. In a picture 100
        // wide at scale 1, a radius of 14 becomes 7.
        const float scale = std::sqrt(placement.XAxis.SquaredLength()) * picture.Size.x / HandPicture;
        hand.push_back({placement.Apply(local), part.Radius * scale});
    }

    // The cover is taken away while the scene is gathered, so that what lies beneath it is judged,
    // and it must be back before the player goes on. The hint's text is added by hand afterwards.
    SceneObject& cover = player.Find("ForceScreen");
    cover.Hide();
    std::vector<Sight> seen = InSight(scene);
    cover.Show();
    if (player.Sees("ForceMessage")) {
        const SceneObject& text = player.Find("ForceText");
        engine::Bounds letters = Letters(text);
        letters.Center = letters.Center + text.WorldPosition();
        seen.push_back({&text, letters});
    }

    const SceneObject& control = player.Find(path);
    // Null unless an inventory step is showing its hint. Within is then false for every object,
    // which turns the second check below off.
    const SceneObject* inventory =
        path.starts_with("Inventory/") && player.Sees("ForceMessage") ? &player.Find("Inventory") : nullptr;
    const SceneObject& hint = player.Game().UtilSys->GetDialogObjByName("ForceMessage");
    for (const auto& [object, box] : seen) {
        const std::string what =
            object->AsLabel ? "\"" + object->AsLabel->Text + "\"" : object->Parent()->Name + "'s icon";
        // Only the icon of the control itself may be touched by the hand. Its label isn't excused,
        // since the player still has to read it.
        const bool pointedAt = !object->AsLabel && Within(*object, &control);
        EXPECT_FALSE(!pointedAt &&
                     std::ranges::any_of(hand, [&](const Circle& part) { return Overlap(part, box.Center, box.Size); }))
            << "the hand covers " << what;
        EXPECT_FALSE(Within(*object, inventory) && Overlap(hint.WorldPosition(), hint.Size, box.Center, box.Size))
            << "the hint covers " << what;
    }
}

void ExpectPointerOn(Newcomer& player, std::string_view path) {
    SceneObject& control = player.Find(path);
    const engine::Vec2 fingertip = player.Find("Fingertip").WorldPosition();
    if (player.Sees("ForceMessage")) {
        EXPECT_FALSE(Overlap(player.Find("ForceMessage"), control)) << "the hint hides " << path;
    }

    // HitTest is asked with the cover hidden, so that it finds the control underneath. The cover
    // returns before ExpectNothingElseCovered, which hides and shows it once more for itself.
    SceneObject& cover = player.Find("ForceScreen");
    cover.Hide();
    const SceneObject* touched = engine::HitTest(player.Game().Scene, fingertip);
    EXPECT_TRUE(touched == &control) << "the fingertip is on " << (touched ? touched->Name : "nothing");
    EXPECT_TRUE(player.CanTap(control)) << path;
    cover.Show();
    ExpectNothingElseCovered(player, path);
}

void ExpectEnemyOn(Newcomer& player, int tile) {
    EXPECT_EQ(player.Game().UtilSys->ContentOf(tile), TileContent::Enemy);
}

/// Each hint takes for granted that the steps before it have worked.
void ExpectHintToBeTrue(Newcomer& player, std::string_view prompt) {
    const CharacterData& pupil = *player.Account().Hero[1];
    if (prompt == "step-3") {
        ExpectEnemyOn(player, 33);
    } else if (prompt == "step-17") {
        ExpectEnemyOn(player, 27);
    } else if (prompt == "step-4") {
        EXPECT_FALSE(player.Game().UtilSys->EnemiesLeft());
    } else if (prompt == "step-18") {
        EXPECT_EQ(player.Game().CurrentChars->Enemy[1]->CurHP, 0);
    } else if (prompt == "step-8") {
        EXPECT_EQ(pupil.EquippedItems[WeaponSlot]->ItemName, "Hatchet");
    } else if (prompt == "step-12") {
        EXPECT_EQ(player.Text("SelectSkill1"), "Bash");
    } else if (prompt == "step-21") {
        EXPECT_EQ(player.Text("GoldValueMain"), "500");
    }
}

void ExpectReadyForTheCampaign(Newcomer& player) {
    EXPECT_EQ(player.Prompt(), "");
    EXPECT_TRUE(player.Game().QuestSys->GetQuestCompleted("Tutorial"));
    EXPECT_EQ(player.Account().AccountName, "Osric");
    const auto party = PartyOf(player.Account());
    // Fatal, because the lines below index both members of the party.
    ASSERT_EQ(party.size(), 2U);
    EXPECT_EQ(party[0]->SkillInSlot(ActiveSkillSlot), "Bash");
    EXPECT_EQ(party[1]->Name, "Brenna");
    EXPECT_NE(party[1]->ImageName, "Barbarian");
    EXPECT_TRUE(player.CanTap("Area24"));
    player.CheckBoard();
}

/// The parameter is the seed. On even seeds the player drums on the screen, and on odd ones dawdles.
class TutorialJourney : public testing::TestWithParam<int> {};

TEST_P(TutorialJourney, LeadsFromAnEmptyFolderToTheReward) {
    const bool hasty = GetParam() % 2 == 0;
    Newcomer player(GetParam());
    player.Launch();

    // The number is used up only when pictures are taken, which is for seed 1 alone.
    for (int number = 1; const Beat& beat : Script) {
        SCOPED_TRACE(beat.Prompt);
        // The hasty player taps only while nothing is asked, so no tap answers a prompt by
        // accident. Whether something is asked is settled before the tap, and a prompt that the
        // tap brings up is noticed at the next look.
        player.WaitUntil([&] {
            const bool asked = !player.Prompt().empty();
            if (hasty && !asked)
                player.TapAt({});
            return asked;
        });
        if (!hasty)
            player.Wait(20);

        // For the slow player this also shows that the prompt didn't go away by itself during the
        // wait.
        ASSERT_EQ(player.Prompt(), beat.Prompt);
        if (GetParam() == 1)
            player.Snap(engine::Numbered("tutorial-", number++) + "-" + player.Prompt());
        if (!beat.Control.empty())
            ExpectPointerOn(player, beat.Control);
        // The hint is checked before the answer, which may change the very state that it speaks
        // of.
        ExpectHintToBeTrue(player, beat.Prompt);
        player.Answer();
    }
    ExpectReadyForTheCampaign(player);

    // The same checks after another launch show that the finished tutorial doesn't come back.
    player.Launch();
    ExpectReadyForTheCampaign(player);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialJourney, testing::Range(0, 40));

TEST(Tutorial, BeginsAgainAfterARestartUntilItsRewardIsClaimed) {
    Newcomer player;
    // Each round but the first starts after the tutorial was broken off at the previous point. The
    // prompt must be the first one again, and the name given before must be gone.
    for (const std::string_view reached : {"name-1", "step-3", "step-26", "reward"}) {
        player.Launch();
        ASSERT_EQ(player.Prompt(), "story-1");
        EXPECT_NE(player.Account().AccountName, "Osric");
        player.PlayUpTo(reached);
    }
    // The last round stopped at the unclaimed reward. This answer claims it, and only then does a
    // launch lead past the tutorial.
    player.Answer();
    player.Launch();
    ExpectReadyForTheCampaign(player);
}

} // namespace
} // namespace ombrekin::test
