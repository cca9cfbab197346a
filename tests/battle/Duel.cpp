/*
 * Stages a small battle and drives it from a test. Stage resets the figures and gives them their
 * numbers, then Cast, MonsterCasts or Attack starts an action, and Watch plays it out and collects
 * the floating texts. Attack already ends in Watch, whereas the two casts leave that call to the
 * test.
 */
#include "battle/Duel.h"

#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"
#include "rules/Table.h"

#include <cmath>

namespace ombrekin::test {
namespace {

/// The figure that a text floats over. Status words start lower than their figure.
std::string FigureUnder(GameSystem& game, const engine::SceneObject& text) {
    // The gap runs from the text to the tile, and both windows are 180 units wide with open ends.
    // The first tile that fits wins.
    for (int tile = 1; tile <= TileCount; ++tile) {
        const engine::Vec2 gap = game.AreaObj[tile].WorldPosition() - text.WorldPosition();
        if (std::abs(gap.x) < 90 && gap.y > -40 && gap.y < 140)
            return game.UtilSys->GetLinkedObjectByPos(tile, true).Name;
    }
    return "nobody";
}

} // namespace

// Tiles count from 1, left to right and then down, six to a row: the hero in the fourth row is 3 *
// 6 + 3 = 21. The tile constants of the class must move with this map.
Duel::Duel() {
    Enter({"......", "......", "......", ".21a.>", "...b..", "......", "....c."});
}

void Duel::Stage(const Fighter& hero, const Fighter& monsters) {
    DismissPopUps();
    GameSystem& game = Game();
    Hero = Account().Hero[1];
    Ally = Account().Hero[2];
    for (const Ref<CharacterData>& member : {Hero, Ally}) {
        member->Buffs = member->Debuffs = UtilSystem::ResetBuffs();
        member->EquippedItems = FreshArray<ItemData>(EquipmentSlots + 1);
        member->CurHP = 1;
    }
    // Entry 0 is left empty, so the names line up with Enemy[1] to Enemy[3] below.
    game.CurrentArea->EnemyName = {"", "Bone Skeleton", "Ghoul", "Phantom Wraith", "", "", ""};
    game.AreaSys->ChangeArea();

    Monster = game.CurrentChars->Enemy[1];
    Near = game.CurrentChars->Enemy[2];
    Far = game.CurrentChars->Enemy[3];
    // The numbers go in after ChangeArea, so setting up the area cannot overwrite them.
    hero.ApplyTo(*Hero);
    Fighter{.Life = 500}.ApplyTo(*Ally);
    for (const Ref<CharacterData>& monster : {Monster, Near, Far})
        monsters.ApplyTo(*monster);

    game.FirstTurn = 0;
    Repaint();
    // Comes last, so that Heard tells only of sounds made after the staging.
    Audio.Sounds.clear();
}

void Duel::Cast(int targetTile) {
    Tap("SpecialButton");
    if (targetTile != 0)
        TapTile(targetTile);
}

void Duel::MonsterCasts(int targetTile) {
    Ally->TurnOver = true;
    Game().AreaSys->ChangeActiveChar(true);
    Game().CombatSys->SpecialSkill(0, false);
    // SpecialMove is still set when the skill waits for a target; otherwise targetTile goes
    // unused.
    if (Game().SpecialMove)
        Game().OnAreaClick(Game().AreaObj[targetTile].Name);
}

Names Duel::Watch() {
    GameSystem& game = Game();
    const engine::SceneObject& layer = game.Scene.GetRegistry("FloatingTextObj").Find("FloatingTexts");

    Names texts;
    WaitForNextActivation([&] {
        for (engine::SceneObject* text : layer.Children()) {
            if (text->IsActive())
                texts.push_back(FigureUnder(game, *text) + " " + text->Text());
            // Hiding a text once it is noted keeps the next call from listing it again.
            text->Hide();
        }
    });
    return texts;
}

Names Duel::Attack(int tile) {
    TapTile(tile);
    return Watch();
}

bool Duel::IsOnBoard(const CharacterData& character) {
    // Compares identity, so a different character standing on that tile does not count.
    return Game().UtilSys->GetCharByPos(character.Position).get() == &character;
}

bool Duel::Heard(std::string_view sound) const {
    return IsAmong(sound, Audio.Sounds);
}

} // namespace ombrekin::test
