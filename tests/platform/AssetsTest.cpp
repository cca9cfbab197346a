// Whatever the game can name must exist, load and show. The sounds' levels are measured in synth/RecipesTest.cpp.
#include "core/Pages.h"
#include "core/StoryAreaData.h"
#include "items/InventoryScreen.h"
#include "items/Items.h"
#include "items/Rewards.h"
#include "platform/Offscreen.h"
#include "rules/Characters.h"
#include "rules/Drops.h"
#include "rules/Equipment.h"
#include "rules/HeroClasses.h"
#include "rules/Quests.h"
#include "rules/Skills.h"
#include "rules/Statuses.h"
#include "rules/Table.h"
#include "support/Player.h"
#include "world/Edges.h"
#include "world/Rosters.h"
#include "world/TileSets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace ombrekin::test {
namespace {

using Names = std::set<std::string>;

// Names both the set and the picture on failure, since the callers check many pictures in one
// loop.
void ExpectPicture(std::string_view set, std::string_view name) {
    EXPECT_TRUE(engine::Find(GameAssets().Set(set), name)) << set << " lacks \"" << name << '"';
}

void ExpectSound(std::string_view name) {
    EXPECT_TRUE(IsAmong(name, GameAssets().Sounds)) << "no sound is called \"" << name << '"';
}

/// In seconds; 0 when there is no such figure or clip.
float ClipLength(std::string_view figureName, std::string_view clipName) {
    // A missing figure also leaves the clip null, so both cases end in 0 and fail the callers'
    // lower bounds.
    const engine::AnimatorController* figure = engine::Find(GameAssets().Animators, figureName);
    const engine::Clip* clip = figure ? FindByName(figure->Motion.Clips, clipName) : nullptr;
    return clip ? clip->Length : 0;
}

// Builds one character for each hero class and each monster number from 1 to the count. The fixed
// seed gives every run the same characters.
std::vector<Ref<CharacterData>> EveryCharacter() {
    engine::SeededRandom random(1);
    std::vector<Ref<CharacterData>> characters;
    for (const HeroClass& heroClass : HeroClasses())
        characters.push_back(BuildCharacter(heroClass.Name, 0, random));
    for (int number = 1; number <= MonsterCount(true); ++number)
        characters.push_back(BuildCharacter(NumberedMonster(number), 0, random));
    return characters;
}

/// The texts that the game's code hands straight to a function of that name.
Names LiteralsPassedTo(std::string_view function) {
    // Looks for the name, the bracket and the quote in one piece: PlaySound("Hit") yields Hit.
    // Calls with a variable, or with a space before the quote, are not found, and longer names
    // that end in this one are found too.
    const std::string opening = fmt::format("{}(\"", function);
    Names literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OMBREKIN_TEST_DIR "/../src")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        const std::string code{std::istreambuf_iterator(file), {}};
        // Moving past the opening on each round keeps the search from finding the same call again.
        // A text ends at the next quote, so an escaped quote would cut it short.
        for (auto at = code.find(opening); at != std::string::npos; at = code.find(opening, at)) {
            at += opening.size();
            literals.insert(code.substr(at, code.find('"', at) - at));
        }
    }
    // Without this, renaming the function would leave nothing to check, and the callers' loops
    // would pass.
    EXPECT_FALSE(literals.empty()) << function << " is not called with a literal anywhere";
    return literals;
}

TEST(Assets, EveryPictureLoadsAndIsNotBlank) {
    // The comparison works both ways: a picture must have more than 0.01 of ink, unless it is
    // called "Transparent", which must not.
    for (const auto& [set, sprites] : GameAssets().Sprites) {
        for (const auto& [name, sprite] : sprites)
            EXPECT_EQ(platform::InkCoverage(sprite) > 0.01F, name != "Transparent") << set << ": " << name;
    }
}

TEST(Assets, EveryPartOfEveryFigureLoadsAndIsNotBlank) {
    for (const auto& [name, figure] : GameAssets().Animators) {
        // A figure without parts would pass the loop below without a single check.
        EXPECT_FALSE(figure.Parts.empty()) << name;
        // Any ink at all will do here, a lower bar than for whole pictures.
        for (const engine::Sprite& part : figure.Parts)
            EXPECT_GT(platform::InkCoverage(part), 0) << name << ": " << part.Name;
    }
}

// The tutorial's delays, and the time that a skill is given, count on these lengths.
TEST(Assets, EveryLookIdlesRunsStrikesAndFallsInTime) {
    // Characters may share a look, and the set checks each look once.
    Names looks;
    for (const Ref<CharacterData>& character : EveryCharacter())
        looks.insert(character->ImageName);
    // Pins the number of distinct looks, so one that is added, lost or merged by a misspelt name
    // is noticed.
    EXPECT_EQ(looks.size(), 57U);

    using testing::AllOf, testing::Ge, testing::Gt, testing::Le;
    // The lower bounds also catch missing clips, whose length is given as 0. Idle and Run may last
    // up to 1.3 seconds, while Attack and Die must lie between 0.3 and 0.5.
    for (const std::string& look : looks) {
        for (const char* clip : {"Idle", "Run"})
            EXPECT_THAT(ClipLength(look, clip), AllOf(Gt(0.0F), Le(1.3F))) << look << ": " << clip;
        for (const char* clip : {"Attack", "Die"})
            EXPECT_THAT(ClipLength(look, clip), AllOf(Ge(0.3F), Le(0.5F))) << look << ": " << clip;
    }
    EXPECT_GT(ClipLength("Treasure", "Open"), 0);
}

TEST(Assets, EveryCharacterHasItsSoundsProjectileAndDamageTypes) {
    for (const Ref<CharacterData>& character : EveryCharacter()) {
        SCOPED_TRACE(character->Name);
        for (const std::string& sound : {character->AttackSound, character->DieSound, character->WalkSound})
            ExpectSound(sound);
        EXPECT_GT(ClipLength(character->ProjectileName, "Fly"), 0);
        // An empty answer means that the projectile flies without a sound, so there is nothing to
        // look up.
        if (const auto whoosh = StoryAreaData::GetProjectileSound(character->ProjectileName); !whoosh.empty())
            ExpectSound(whoosh);
        // Each type needs two pictures, one under its plain name and one with " 1" after it. Only
        // the first strength and the first weakness are looked at.
        for (const std::string& type : {character->DamageType, character->Strong[0], character->Weak[0]}) {
            ExpectPicture("DamageTypeIcons", type);
            ExpectPicture("DamageTypeIcons", type + " 1");
        }
    }
}

TEST(Assets, EveryItemAndRewardHasItsPicture) {
    // Grades count from 1 up to and including TopGrade, and every kind needs a picture for each.
    for (const std::string_view kind : EquipmentKinds) {
        for (int grade = 1; grade <= TopGrade; ++grade)
            ExpectPicture("ItemSprite", EquipmentName(kind, grade));
    }
    for (const std::string_view name : {GemItem, ShardItem, ScrollItem, BagItem})
        ExpectPicture("ItemSprite", name);
    for (const std::string_view currency : DroppedCurrencies)
        ExpectPicture("ItemSprite", currency);

    // Starts with one skill and one sum of gold, so both forms are covered whatever the quests
    // give. The quests' own rewards are added below, and the set drops repeats.
    Names rewards{"Skill: Bash", "200 Gold"};
    for (int number = 0; number < AccountQuestCount; ++number)
        rewards.insert(MakeAccountQuest(number, 0)->Reward);
    for (int number = 0; number < HeroQuestCount; ++number)
        rewards.insert(MakeHeroQuest(number, 0)->Reward);
    // Quests may come without a reward, which needs no picture. Erasing does nothing if there was
    // none.
    rewards.erase("");
    for (const std::string& reward : rewards)
        ExpectPicture("ItemSprite", RewardPicture(reward));
}

TEST(Assets, EveryStatusSlotSkillPlateAndRatingHasItsSymbol) {
    for (const Status& status : AllStatuses())
        ExpectPicture("BuffIcons", status.Name);
    for (const EquipmentButton& button : EquipmentButtons)
        ExpectPicture("DamageTypeIcons", button.Placeholder);
    for (const Skill& skill : AllSkills())
        ExpectPicture("DamageTypeIcons", SkillButtonSprite(skill.Category));
    // The name keeps its plural for a single star too: "1 Stars".
    for (int stars = 1; stars <= 5; ++stars)
        ExpectPicture("DamageTypeIcons", fmt::format("{} Stars", stars));
}

TEST(Assets, EveryTileOfEveryGroundHasItsPicture) {
    // The seed is fixed, so the levels and the number of different tiles found in them are the
    // same on every run.
    engine::SeededRandom random(1);
    ZoneBuilder builder(random);
    std::set<int> images;
    // Reads whatever level the builder holds at the time, so it has to be called after each build
    // and before the next one. Tiles are numbered from 1.
    const auto noteGround = [&] {
        for (int tile = 1; tile <= TileCount; ++tile)
            images.insert(builder.Level->Area[tile]->TileImageNum);
    };
    for (const TileSetEntry& set : TileSets) {
        builder.MakeBasicLevel(set.Name);
        // Opens an exit on every side, so that the tiles which exits put at the edges are
        // collected along with the plain ground.
        for (const Edge side : AllEdges)
            builder.AddExitLocation(NameOf(side), ExitTarget::Town, 0, false);
        noteGround();
        // Taken from the tile set itself, so an obstacle counts even if this level happened not to
        // place it.
        images.insert(builder.CurrentTileSet.ObstacleTiles.begin(), builder.CurrentTileSet.ObstacleTiles.end());
    }
    for (int area = 1; area <= ZoneBuilder::TutorialAreaCount; ++area) {
        builder.LoadSetArea(area);
        noteGround();
    }

    // Guards the collecting: if a tile set or tutorial area stopped contributing, the picture
    // checks below would merely have less to do.
    EXPECT_EQ(images.size(), 137U);
    for (const int image : images)
        ExpectPicture("GroundTiles", std::to_string(image));
}

TEST(Assets, EveryMapAndPageHasItsPicture) {
    // Each bit stands for one side, so counting up visits every combination except none at all.
    // The value 5, binary 101, picks the first and third sides.
    for (unsigned sides = 1; sides < 1U << AllEdges.size(); ++sides) {
        // The letters follow the order of AllEdges, and the pictures must be named in that same
        // order.
        std::string letters;
        for (std::size_t side = 0; side < AllEdges.size(); ++side) {
            if ((sides >> side & 1U) != 0)
                letters += LetterOf(AllEdges[side]);
        }
        ExpectPicture("MapSprite", letters);
    }
    for (const Page& page : StoryPages)
        ExpectPicture("StorySprite", page.Picture);
    for (const Page& page : TutorialPages)
        ExpectPicture("TutorialSprite", page.Picture);

    Player player;
    player.LaunchInTown();
    std::vector<std::string> faults;
    // Collects what the game reports while the worlds are set, so that the final check can show
    // all of it together.
    player.ExpectedFaults = &faults;
    for (int world = 1; world <= WorldCount; ++world) {
        player.Account().WorldNumber = world;
        player.Game().StoryAreaInfo->SetWorld();
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(Assets, WhatTheCodeNamesOutrightExists) {
    for (const char* function : {"PlaySound", "PlayOneShot"}) {
        for (const std::string& name : LiteralsPassedTo(function))
            ExpectSound(name);
    }
    // This name is a member's default and not an argument in a call, so the search through the
    // sources would miss it.
    ExpectSound(InteractData{}.InteractSound);
    for (const std::string& name : LiteralsPassedTo("GetItemSpriteByName"))
        ExpectPicture("ItemSprite", name);
    // A subset is enough, because tunes may also be chosen by names that aren't literals in a
    // call.
    EXPECT_THAT(LiteralsPassedTo("SetBackgroundMusic"), testing::IsSubsetOf(GameAssets().Tunes));
}

} // namespace
} // namespace ombrekin::test
