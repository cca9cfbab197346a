/*
 * Plays the opening by seeing which dialog is in sight, giving it a short name and doing what that
 * name calls for. Prompt only looks, Answer acts on what it gives, and the Play methods repeat
 * Answer until a given name shows up or none is left. If no prompt comes within LongestPause
 * seconds, the wait throws.
 */
#include "support/Newcomer.h"

#include "core/StoryAreaData.h"
#include "engine/Text.h"

namespace ombrekin::test {
namespace {

/// Longer than the longest pause between two steps.
constexpr float LongestPause = 6;

} // namespace

std::string Newcomer::Prompt() {
    const StoryAreaData& book = *Game().StoryAreaInfo;
    if (Sees("ForceScreen"))
        return Sees("ForceScreen/PointerLoc") ? engine::Numbered("step-", book.ForcedProgress) : "";
    if (Sees("QuestReward"))
        return "reward";
    if (Sees("NameHero"))
        return engine::Numbered("name-", book.NamingHero);
    if (Sees("Story"))
        return engine::Numbered("story-", book.StoryPanel);
    return Sees("Tutorial") ? engine::Numbered("tip-", book.TutorialPanel) : "";
}

void Newcomer::Answer() {
    WaitUntil([this] { return !Prompt().empty(); }, LongestPause);
    const std::string prompt = Prompt();
    if (prompt.starts_with("step"))
        TapAt(Find("Fingertip").WorldPosition());
    else if (prompt.starts_with("name"))
        NameHero(prompt == "name-1" ? "Osric" : "Brenna");
    else if (prompt == "reward")
        Tap("QuestReward/Accept");
    else
        Tap(prompt.starts_with("story") ? "Story/Close" : "Tutorial/Close");
}

void Newcomer::PlayUpTo(std::string_view prompt) {
    while (Prompt() != prompt) {
        Answer();
        // Without this wait the loop could see an empty prompt between two steps, and Answer would
        // then answer the very one to stop at.
        WaitUntil([this] { return !Prompt().empty(); }, LongestPause);
    }
}

void Newcomer::PlayTutorial() {
    PlayUpTo("reward");
    while (!Prompt().empty())
        Answer();
}

void Newcomer::NameHero(std::string_view name) {
    Type(name);
    Tap("NameHero/Confirm");
}

} // namespace ombrekin::test
