/*
 * Takes the party out of one area and into the next. An exit's target and direction are stored in
 * the account, the running battle is broken off, and then either the zone ends or the new area is
 * saved, filled with enemies and heroes, drawn and started. The stored direction picks the
 * entrance, which decides where the heroes stand and which way they face. Loading tiles and
 * figures reads CurrentArea and CurrentChars, so both must be set by then. In the tile lookups 0
 * means no tile, as tiles count from 1.
 */
#include "battle/AreaSystem.h"

#include "battle/AISystem.h"
#include "battle/MoveSystem.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "rules/Tints.h"
#include "world/TileSets.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

/// Counts down as each side's turn begins, and the party's comes first: only its own opening turn is peaceful.
constexpr int OpeningTurns = 2;
constexpr float QuietMusicShare = 0.1F;
/// More than a picture has variants, so that some tiles stay plain.
constexpr unsigned GroundVariantDraws = 9;
/// Where a lit tile's ring stands inside a tile whose picture carries the board's frame along a side: where the frame
/// ends, so that the ring meets it as it meets the hedge.
engine::Inset InsideTheFrame(const engine::Sprite* frame, int ground) {
    // Without a frame picture the ring keeps no distance from the tile's edge.
    if (!frame)
        return {};
    const TileSetEntry* set = TileSetOf(ground);
    const TileSetEntry::FrameDepths depths = set ? set->Frame : TileSetEntry::FrameDepths{};
    const auto along = [frame](std::string_view side, float reach) {
        // A side is inset only if the frame picture lists it among its parts. One with just "left"
        // and "top" leaves right and bottom at 0.
        return std::ranges::count(frame->Parts, side) > 0 ? reach : 0;
    };
    return {.Left = along("left", depths.Sides),
            .Top = along("top", TileSetEntry::HeadDepth),
            .Right = along("right", depths.Sides),
            .Bottom = along("bottom", depths.Foot)};
}

/// An area looks the same on every visit, and its looks cost the game's dice no throw.
unsigned LayoutSeed(const GameSystem& game) {
    // The factor makes the order of the tiles count: pictures 2 then 5 give 2 * 31 + 5 = 67, but 5
    // then 2 give 157. The sum may overflow, which for unsigned numbers wraps round and still
    // gives the same seed each time.
    unsigned seed = 0;
    for (int tile = 1; tile <= board::LastTile; ++tile)
        seed = seed * 31 + static_cast<unsigned>(game.CurrentArea->Area[tile]->TileImageNum);
    return seed;
}

const EntranceData* ArrivalPoint(const GameSystem& game) {
    for (int slot = 1; slot <= EntranceSlots; ++slot) {
        const EntranceData& entrance = *game.CurrentArea->Entrances[slot];
        // The first match wins. With none the result is null, which callers must allow for.
        if (entrance.ExitedDirection == game.AccountData->StartDirection)
            return &entrance;
    }
    return nullptr;
}

std::vector<int> TilesWhere(const auto& holds) {
    std::vector<int> tiles;
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        if (holds(tile))
            tiles.push_back(tile);
    }
    return tiles;
}

int RandomTileWhere(engine::Random& random, const auto& holds) {
    const std::vector<int> tiles = TilesWhere(holds);
    // Random.Pick is not called on an empty list; 0 says that no tile fits.
    return tiles.empty() ? 0 : random.Pick(tiles);
}

void LineUpLivingHeroes(const GameSystem& game) {
    const GameData100& account = *game.AccountData;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        // A party slot holds an index into Hero, with 0 for an empty slot.
        if (account.PartyIndex[slot] == 0)
            continue;
        const Ref<CharacterData>& hero = account.Hero[account.PartyIndex[slot]];
        hero->FacingRight = game.UtilSys->GetMapFacingRight();
        // The fallen are turned to face the right way but not entered, so their slots stay as the
        // fresh AllCharData made them.
        if (hero->CurHP > 0)
            game.UtilSys->SetCharacterData(hero, "Hero", slot);
    }
}

void PlaceFigure(const GameSystem& game, engine::SceneObject& figure, std::string_view look, int tile,
                 bool facingRight) {
    figure.Show();
    figure.GetAnimator().SetController(game.UtilSys->GetAnimByName(look));
    game.MoveSys->Move(figure, tile, tile, false, true, facingRight);
}

void PlaceSide(const GameSystem& game, std::string_view side) {
    const UtilSystem& util = *game.UtilSys;
    const auto& slots = util.SlotsOf(side);
    // Entry 0 is left out, as slots count from 1.
    for (int slot = 1; slot < std::ssize(slots); ++slot) {
        CharacterData& character = *slots[slot];
        engine::SceneObject& figure = util.GetLinkedObjectByName(side, slot);
        if (character.IsBlank()) {
            // Figures are reused from area to area, so one whose slot is now blank has to be
            // hidden.
            figure.Hide();
            continue;
        }
        // Set before the figure is placed, so that the record and the picture agree on the tile.
        character.Position = util.GetObjectOrigLoc(side, slot);
        PlaceFigure(game, figure, character.ImageName, character.Position, character.FacingRight);
        figure.SetColor(TintColor(character.CharColor));
    }
}

void PlaceInteractables(const GameSystem& game) {
    for (int number = 1; number <= InteractSlots; ++number) {
        engine::SceneObject& figure = game.InteractObj[number];
        if (const int tile = game.UtilSys->GetObjectOrigLoc("Interact", number)) {
            const InteractData& thing = *game.CurrentArea->Area[tile]->Interact;
            PlaceFigure(game, figure, thing.ImageName, tile, thing.FacingRight);
        } else {
            figure.Hide();
        }
    }
}

} // namespace

void AreaSystem::TakeExit(int tile) {
    // A copy, so that the direction, which LeaveArea takes as a view, stays valid while the area
    // changes.
    const ExitData exit = *GameState->CurrentArea->Area[tile]->ExitInfo;
    LeaveArea(exit.ToMap, exit.Direction);
}

void AreaSystem::LeaveArea(int NextAreaNum, std::string_view Direction) {
    GameState->BlockMovement = true;
    // Both must be stored before ChangeArea, which reads the number, and by way of ArrivalPoint
    // the direction.
    GameState->AccountData->CurrentAreaNumber = NextAreaNum;
    GameState->AccountData->StartDirection = Direction;
    ChangeArea();
}

void AreaSystem::ChangeArea() {
    BreakOffBattle();
    GameData100& account = *GameState->AccountData;
    if (account.AutoActivated && !account.InArena)
        GameState->AISys->StartAutoBattle();

    // Noted before the number is replaced by the town's, after which a beaten rift could no longer
    // be told from a plain return. With the town as target, EndLevel still learns of it through
    // the flag.
    const bool beatRift = account.InRift && account.CurrentAreaNumber == ExitTarget::RiftCleared;
    if (beatRift)
        account.CurrentAreaNumber = ExitTarget::Town;

    if (ExitTarget::LeavesZone(account.CurrentAreaNumber))
        EndLevel(account.CurrentAreaNumber, beatRift);
    else
        EnterArea(account.CurrentAreaNumber);
}

void AreaSystem::BreakOffBattle() {
    EndActivation();
    GameState->MoveSys->Halt();
    GameState->UtilSys->GetUIElementByName("Special").Hide();
}

void AreaSystem::EnterArea(int areaNumber) {
    GameSystem& game = *GameState;
    game.CurrentArea = game.AccountData->Zone[areaNumber];
    // Marked before the save, so that the visit is already part of the state when SaveGame runs.
    game.CurrentArea->Visited = true;
    game.SaveSys->SaveGame();

    // Replaces the fighters of the last area. It has to come before LoadEnemies and
    // LineUpLivingHeroes, whose entries it would otherwise throw away.
    game.CurrentChars = Fresh<AllCharData>();
    game.StoryAreaInfo->LoadEnemies();
    // A track that is already playing goes on instead of being set again.
    if (game.GameMusic.Track() != game.CurrentArea->AreaMusic)
        SetBackgroundMusic(game.CurrentArea->AreaMusic);
    LineUpLivingHeroes(game);
    BeginBattle();
}

void AreaSystem::BeginBattle() {
    LoadAreaTiles();
    LoadAreaSprites();
    // Set before ChangeActiveChar, which begins the first side's turn and so the countdown.
    GameState->FirstTurn = OpeningTurns;
    ChangeActiveChar(true);
}

void AreaSystem::LoadAreaTiles() {
    // A generator of its own, whose sequence the standard fixes for a given seed. It is drawn once
    // a tile, whether or not a picture is found, so a missing variant doesn't shift the looks of
    // the tiles after it.
    std::minstd_rand scatter(LayoutSeed(*GameState));
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        const int number = GameState->CurrentArea->Area[tile]->TileImageNum;
        // Ground 12 with a draw of 7 looks for "12/7". The draws run from 0 to 8, and where no
        // such variant exists the plain ground tile is used.
        const engine::Sprite* variant =
            engine::Find(GameState->GroundTiles, fmt::format("{}/{}", number, scatter() % GroundVariantDraws));
        GameState->AreaObj[tile].SetSprite(variant ? variant : GameState->UtilSys->GetGroundTile(number));
        // The frame is drawn again over a lit tile's tint and ring, so that a lit tile never takes it in.
        engine::Image& image = GameState->AreaObj[tile].GetImage();
        image.Cover = engine::Find(GameState->GroundTiles, fmt::format("{}/border", number));
        // Follows from the Cover just set, which is null for ground without a border picture and
        // then gives an empty inset.
        image.RingInset = InsideTheFrame(image.Cover, number);
    }
    GameState->UtilSys->ShowGrid(true);
}

void AreaSystem::LoadAreaSprites() {
    PlaceSide(*GameState, "Hero");
    PlaceSide(*GameState, "Enemy");
    PlaceInteractables(*GameState);
}

void AreaSystem::SetBackgroundMusic(std::string_view TrackName) {
    engine::MusicPlayer& music = GameState->GameMusic;
    const bool known = std::ranges::find(GameState->BackgroundMusic, TrackName) != GameState->BackgroundMusic.end();
    music.SetVolume(GameState->AccountData->MusicVolume * (TrackName == "Boss" ? 1 : QuietMusicShare));
    // An unknown name leaves the current track on, though the volume has by then been set for the
    // name asked for. With MusicVolume at 0.5, "Boss" plays at 0.5 and other tracks at 0.05.
    music.Play(known ? TrackName : music.Track());
}

int UtilSystem::GetObjectOrigLoc(std::string_view ObjectName, int num) const {
    if (ObjectName == "Enemy")
        return GameState->CurrentChars->Enemy[num]->StartPosition;
    if (ObjectName == "Hero") {
        const EntranceData* entrance = ArrivalPoint(*GameState);
        // Heroes have no start of their own: it depends on the entrance they came through, and is
        // 0 when none matches.
        return entrance ? entrance->StartHero[num] : 0;
    }
    if (ObjectName == "Interact") {
        // The board is searched for the thing with this number, and if several tiles carry it the
        // lowest counts.
        const auto tiles =
            TilesWhere([&](int tile) { return GameState->CurrentArea->Area[tile]->Interact->Number == num; });
        return tiles.empty() ? 0 : tiles.front();
    }
    return 0;
}

bool UtilSystem::GetMapFacingRight() const {
    const EntranceData* entrance = ArrivalPoint(*GameState);
    // Faces right when no entrance matches the direction.
    return !entrance || entrance->CharFacingRight;
}

void UtilSystem::ShowGrid(bool Show) const {
    for (int tile = 1; tile <= board::LastTile; ++tile)
        GameState->AreaObj[tile].SetActive(Show);
}

int UtilSystem::GetRandomExitTile() const {
    // Uses the game's own dice, unlike the scatter of the ground, and gives 0 in an area without
    // exits.
    return RandomTileWhere(GameState->Random,
                           [this](int tile) { return !GameState->CurrentArea->Area[tile]->ExitInfo->IsBlank(); });
}

int UtilSystem::GetRandomFlipTile() const {
    // Gives 0 when all tiles are blocked, so callers must check before using it as an index.
    return RandomTileWhere(GameState->Random, [this](int tile) { return !TileBlocked(tile); });
}

} // namespace ombrekin
