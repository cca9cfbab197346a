/*
 * Ties the names by which the scene calls an operation to the methods of the settings, sound and
 * special behaviours. Behaviours::Bind calls these functions, and each passes `*this`, so a call
 * by name later lands on that same object. Its state is then shared by all the operations bound
 * here, mostly through the GameSystem behind it.
 */
#include "core/SettingsBehaviour.h"
#include "core/SoundBehaviour.h"
#include "core/SpecialBehaviour.h"

#include "engine/Bindings.h"

namespace ombrekin {

// The compiler checks the method in each line but not the text beside it. When a method is
// renamed, the text has to stay as the scene has it, or change in both places.
void SettingsBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("SettingsBehaviour.Settings", *this, &SettingsBehaviour::Settings);
    bindings.Bind("SettingsBehaviour.TownSettings", *this, &SettingsBehaviour::TownSettings);
    bindings.Bind("SettingsBehaviour.Error", *this, &SettingsBehaviour::Error);
    bindings.Bind("SettingsBehaviour.CloseSettings", *this, &SettingsBehaviour::CloseSettings);
    bindings.Bind("SettingsBehaviour.UpdateSound", *this, &SettingsBehaviour::UpdateSound);
    bindings.Bind("SettingsBehaviour.OpenCredits", *this, &SettingsBehaviour::OpenCredits);
    bindings.Bind("SettingsBehaviour.CloseCredits", *this, &SettingsBehaviour::CloseCredits);
    bindings.Bind("SettingsBehaviour.OpenAutoMenu", *this, &SettingsBehaviour::OpenAutoMenu);
    bindings.Bind("SettingsBehaviour.CloseAutoMenu", *this, &SettingsBehaviour::CloseAutoMenu);
    bindings.Bind("SettingsBehaviour.AutoSwitch", *this, &SettingsBehaviour::AutoSwitch);
    bindings.Bind("SettingsBehaviour.AutoStop", *this, &SettingsBehaviour::AutoStop);
    bindings.Bind("SettingsBehaviour.EmailDev", *this, &SettingsBehaviour::EmailDev);
    bindings.Bind("SettingsBehaviour.OpenSite", *this, &SettingsBehaviour::OpenSite);
    bindings.Bind("SettingsBehaviour.Screenshot", *this, &SettingsBehaviour::Screenshot);
    bindings.Bind("SettingsBehaviour.ImageSwitch", *this, &SettingsBehaviour::ImageSwitch);

    // EnableBackup counts taps on a hidden spot and is the way into the backup menu. The next
    // three belong together: CheckForReload stores the choice and asks, then Reload carries it out
    // or CloseReload puts the question away.
    bindings.Bind("SettingsBehaviour.EnableBackup", *this, &SettingsBehaviour::EnableBackup);
    // Takes a number, the place in `BackupPath`: 0 for the menu backup, 1 to 3 for the weekly
    // ones.
    bindings.Bind("SettingsBehaviour.CheckForReload", *this, &SettingsBehaviour::CheckForReload);
    bindings.Bind("SettingsBehaviour.Reload", *this, &SettingsBehaviour::Reload);
    bindings.Bind("SettingsBehaviour.CloseReload", *this, &SettingsBehaviour::CloseReload);
    // Goes straight to the save system and uses neither the chosen path nor the question dialog.
    bindings.Bind("SettingsBehaviour.NewGame", *this, &SettingsBehaviour::NewGame);

    // EnableCheats and BypassTutorial are tap counters and do nothing visible until enough taps
    // have come. The rest of this group acts on the first call.
    bindings.Bind("SettingsBehaviour.EnableCheats", *this, &SettingsBehaviour::EnableCheats);
    bindings.Bind("SettingsBehaviour.BypassTutorial", *this, &SettingsBehaviour::BypassTutorial);
    bindings.Bind("SettingsBehaviour.CloseDevMenu", *this, &SettingsBehaviour::CloseDevMenu);
    // This and UltraInferno are switches: the same name turns the mode on and off, and the methods
    // share their names with the flags they flip in the game state.
    bindings.Bind("SettingsBehaviour.Superspeed", *this, &SettingsBehaviour::Superspeed);
    bindings.Bind("SettingsBehaviour.UltraInferno", *this, &SettingsBehaviour::UltraInferno);
    bindings.Bind("SettingsBehaviour.CurrencyCheat", *this, &SettingsBehaviour::CurrencyCheat);
    bindings.Bind("SettingsBehaviour.AddProgress", *this, &SettingsBehaviour::AddProgress);
    bindings.Bind("SettingsBehaviour.MaxLevel", *this, &SettingsBehaviour::MaxLevel);
    // Also a switch, going by whether the drop display is active at the time, so it needs no
    // closing partner.
    bindings.Bind("SettingsBehaviour.ShowDrop", *this, &SettingsBehaviour::ShowDrop);

    // Opening, changing and closing are separate names for the story and again for the tutorial,
    // so a control has to be given the one that fits its place.
    bindings.Bind("SettingsBehaviour.OpenStory", *this, &SettingsBehaviour::OpenStory);
    bindings.Bind("SettingsBehaviour.ChangeStory", *this, &SettingsBehaviour::ChangeStory);
    bindings.Bind("SettingsBehaviour.CloseStory", *this, &SettingsBehaviour::CloseStory);
    bindings.Bind("SettingsBehaviour.OpenTutorial", *this, &SettingsBehaviour::OpenTutorial);
    bindings.Bind("SettingsBehaviour.ChangeTutorial", *this, &SettingsBehaviour::ChangeTutorial);
    bindings.Bind("SettingsBehaviour.CloseTutorial", *this, &SettingsBehaviour::CloseTutorial);

    bindings.Bind("SettingsBehaviour.ForcedTap", *this, &SettingsBehaviour::ForcedTap);

    bindings.Bind("SettingsBehaviour.NameHero", *this, &SettingsBehaviour::NameHero);
    bindings.Bind("SettingsBehaviour.ShowAccountName", *this, &SettingsBehaviour::ShowAccountName);
    bindings.Bind("SettingsBehaviour.SetAccountName", *this, &SettingsBehaviour::SetAccountName);
    bindings.Bind("SettingsBehaviour.CloseAccountName", *this, &SettingsBehaviour::CloseAccountName);

    // The bestiary and its target each have their own pair for opening and closing; binding one
    // pair does not cover the other.
    bindings.Bind("SettingsBehaviour.OpenBestiary", *this, &SettingsBehaviour::OpenBestiary);
    bindings.Bind("SettingsBehaviour.CloseBestiary", *this, &SettingsBehaviour::CloseBestiary);
    bindings.Bind("SettingsBehaviour.UpdateJournalMonster", *this, &SettingsBehaviour::UpdateJournalMonster);
    bindings.Bind("SettingsBehaviour.ChangeJournal", *this, &SettingsBehaviour::ChangeJournal);
    bindings.Bind("SettingsBehaviour.OpenBestiaryTarget", *this, &SettingsBehaviour::OpenBestiaryTarget);
    bindings.Bind("SettingsBehaviour.CloseBestiaryTarget", *this, &SettingsBehaviour::CloseBestiaryTarget);
    bindings.Bind("SettingsBehaviour.JournalSkillInfo", *this, &SettingsBehaviour::JournalSkillInfo);

    bindings.Bind("SettingsBehaviour.OpenCharZoom", *this, &SettingsBehaviour::OpenCharZoom);
    bindings.Bind("SettingsBehaviour.CloseCharZoom", *this, &SettingsBehaviour::CloseCharZoom);

    // The cloud dialogs follow the same pattern of separate names. Download and upload have an
    // opening each, while CloseCloudCheck and ProcessCloud are bound once, with no name of their
    // own per direction.
    bindings.Bind("SettingsBehaviour.OpenCloudSave", *this, &SettingsBehaviour::OpenCloudSave);
    bindings.Bind("SettingsBehaviour.CloseCloudSave", *this, &SettingsBehaviour::CloseCloudSave);
    bindings.Bind("SettingsBehaviour.OpenCloudID", *this, &SettingsBehaviour::OpenCloudID);
    bindings.Bind("SettingsBehaviour.CloseCloudID", *this, &SettingsBehaviour::CloseCloudID);
    bindings.Bind("SettingsBehaviour.OpenCloudDownload", *this, &SettingsBehaviour::OpenCloudDownload);
    bindings.Bind("SettingsBehaviour.OpenCloudUpload", *this, &SettingsBehaviour::OpenCloudUpload);
    bindings.Bind("SettingsBehaviour.CloseCloudCheck", *this, &SettingsBehaviour::CloseCloudCheck);
    bindings.Bind("SettingsBehaviour.ProcessCloud", *this, &SettingsBehaviour::ProcessCloud);
    bindings.Bind("SettingsBehaviour.SendCloudID", *this, &SettingsBehaviour::SendCloudID);
}

// A single name serves for sound effects. It is bound to this object and is apart from Click and
// Refuse, which behaviours call directly and which have no name here.
void SoundBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("SoundBehaviour.PlaySoundEffect", *this, &SoundBehaviour::PlaySoundEffect);
}

// The prefix is part of the name, so an operation called ActiveSkill elsewhere could be bound
// without a clash.
void SpecialBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("SpecialBehaviour.ActiveSkill", *this, &SpecialBehaviour::ActiveSkill);
}

} // namespace ombrekin
