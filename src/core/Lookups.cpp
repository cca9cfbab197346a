/*
 * Turns names into scene objects, pictures, figures and sounds, all held in lists on GameState.
 * Scene objects come back as references straight from the Find of the one list that belongs to the
 * method. Assets go through FindAsset, which returns a pointer that can be null and reports a
 * missing name to the scene as a fault. Sounds differ: a name that isn't in SoundEffects gives
 * null with no report, and PlaySound then stays silent.
 */
#include "core/UtilSystem.h"

#include "core/GameSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace ombrekin {
namespace {

// The result can be null, so callers must be ready for that. An empty name that finds nothing
// raises no fault and passes quietly. The kind serves the message alone: kind "figure" and name
// "Orc" give: there is no figure named "Orc".
template <typename Asset>
const Asset* FindAsset(engine::Scene& scene, const engine::ByName<Asset>& assets, std::string_view kind,
                       std::string_view name) {
    const Asset* asset = engine::Find(assets, name);
    if (!asset && !name.empty())
        scene.Fault(fmt::format("there is no {} named \"{}\"", kind, name));
    return asset;
}

} // namespace

// The result is a reference, so there is no null to test here or in the similar methods below.
// Each searches its own list, so the same name in two lists can mean two objects.
engine::SceneObject& UtilSystem::GetUIElementByName(std::string_view UIName) const {
    return GameState->UIObj.Find(UIName);
}

engine::SceneObject& UtilSystem::GetDialogObjByName(std::string_view Name) const {
    return GameState->DialogObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetInvObjByName(std::string_view Name) const {
    return GameState->InventoryObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetBuffBarObjByName(std::string_view Name) const {
    return GameState->BuffBarObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetCharScrObjByName(std::string_view Name) const {
    return GameState->CharScrObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetTownObjByName(std::string_view Name) const {
    return GameState->TownObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetPartyObjByName(std::string_view Name) const {
    return GameState->PartyObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetSacObjByName(std::string_view Name) const {
    return GameState->SacObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetSmithObjByName(std::string_view Name) const {
    return GameState->SmithObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetBankObjByName(std::string_view Name) const {
    return GameState->BankObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetArenaObjByName(std::string_view Name) const {
    return GameState->ArenaObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetJournalObjByName(std::string_view Name) const {
    return GameState->JournalObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetQuestObjByName(std::string_view Name) const {
    return GameState->QuestsObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetMapObjByName(std::string_view Name) const {
    return GameState->MapObj.Find(Name);
}

engine::SceneObject& UtilSystem::GetCharZoomObjByName(std::string_view Name) const {
    return GameState->CharZoomObj.Find(Name);
}

const engine::Sprite* UtilSystem::GetDamageTypeIconByName(std::string_view Name) const {
    return FindAsset(GameState->Scene, GameState->DamageTypeIcons, "damage type icon", Name);
}

const engine::Sprite* UtilSystem::GetBuffIconByName(std::string_view Name) const {
    return FindAsset(GameState->Scene, GameState->BuffIcons, "status icon", Name);
}

const engine::Sprite* UtilSystem::GetItemSpriteByName(std::string_view Name) const {
    return FindAsset(GameState->Scene, GameState->ItemSprite, "item picture", Name);
}

const engine::Sprite* UtilSystem::GetMapSpriteByName(std::string_view Name) const {
    return FindAsset(GameState->Scene, GameState->MapSprite, "map picture", Name);
}

const engine::Sprite* UtilSystem::GetStorySpriteByName(std::string_view Name) const {
    return FindAsset(GameState->Scene, GameState->StorySprite, "story picture", Name);
}

const engine::Sprite* UtilSystem::GetTutorialSpriteByName(std::string_view Name) const {
    return FindAsset(GameState->Scene, GameState->TutorialSprite, "tutorial picture", Name);
}

// Tiles are keyed by their number in decimal text, so 7 is looked up as "7". That text is never
// empty, so a number without a tile is always reported.
const engine::Sprite* UtilSystem::GetGroundTile(int number) const {
    return FindAsset(GameState->Scene, GameState->GroundTiles, "ground tile", std::to_string(number));
}

const engine::AnimatorController* UtilSystem::GetAnimByName(std::string_view AnimatorName) const {
    return FindAsset(GameState->Scene, GameState->AnimatorObj, "figure", AnimatorName);
}

const std::string* UtilSystem::GetSoundEffect(std::string_view SoundName) const {
    // The pointer leads into SoundEffects itself and lasts only while that container is left
    // unchanged.
    const auto found = std::ranges::find(GameState->SoundEffects, SoundName);
    return found == GameState->SoundEffects.end() ? nullptr : &*found;
}

void UtilSystem::PlaySound(std::string_view SoundName) const {
    if (GetSoundEffect(SoundName))
        GameState->GameSound.PlayOneShot(SoundName);
}

} // namespace ombrekin
