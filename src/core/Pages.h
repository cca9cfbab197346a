/*
 * Holds the words of the story and of the tutorial as fixed tables of pages, built at compile
 * time. Each page joins a picture name, a title and a body text. The two tables share the Page
 * type but are otherwise separate, and their sizes follow from their entries: 14 story pages and
 * 11 tutorial pages. Being inline, each table is one object for all the files that include this
 * header.
 */
#pragma once

#include <string_view>

namespace ombrekin {

// The fields are views and own nothing. They stay valid for the whole run here because they point
// at string literals; a Page made from a temporary string would be left dangling. The tables fill
// pages by position, so the order of the fields matters: swapping Picture and Title would still
// compile.
struct Page {
    // Independent of the title: "House" goes with "A Quiet Life". It is unique only within one
    // table, as "Portal" occurs in both.
    std::string_view Picture;
    std::string_view Title;
    // Two newlines separate paragraphs. Adjacent literals are joined with nothing between them, so
    // a piece that breaks off mid-sentence must keep its trailing space.
    std::string_view Text;
};

// The order is that of the tale, and later pages lean on earlier ones: the eclipse of the second
// page is what the third expects again. A page put in the middle moves the index of those after
// it; with one more before "Castle", that page goes from index 4 to 5.
inline constexpr Page StoryPages[] = {
    {"House", "A Quiet Life",
     "You grew up in a small house at the edge of the village. The harvests were good, the nights were quiet, and "
     "nobody thought to lock a door.\n\nLife was peaceful."},
    {"Eclipse", "The Nocthar",
     "Then an eclipse covered the sun. In its shadow the dead rose and slaughtered thousands, and when the light came "
     "back they were gone.\n\nThose who lived gave that day a name: The Nocthar."},
    {"Years", "Twenty Years On",
     "Twenty years have passed, and the wise men of the village foretell another eclipse.\n\nThe first took your "
     "parents. You have trained every day since, and you mean to avenge them."},
    {"Present", "Darkness Falls",
     "You are deep in the forest when the daylight fails. The Nocthar has returned, and monsters are on the hunt once "
     "more.\n\nYou must get back to town."},
    {"Castle", "Ashes",
     "You are too late. The dead have torn through the town, and little of it still stands.\n\nThose who remain look "
     "to you. It must be rebuilt, stone by stone."},
    {"Portal", "The Taken",
     "The undead did not kill everyone. They were seen carrying survivors away into the dark.\n\nYou gather your "
     "companions and set out to track them down."},
    {"Reaper", "The Right Track",
     "The undead of this swamp are older and far stronger than any you have met.\n\nSomething wants you kept away, "
     "and that tells you that you are on the right track."},
    {"Necromancer", "The Source",
     "Among the fires you find the source at last: a necromancer, turning the captured survivors into undead, one by "
     "one.\n\nIt ends here."},
    {"Rescue", "The Old Man's Tale",
     "The last necromancer falls. Among those you free is an old man, who shakes his head.\n\nTheir power was only "
     "lent, he says. It comes from the dragons of the far Abyss."},
    {"Orc", "Orc Country",
     "The road to the Abyss is long, and it leads over the mountains where the orcs live.\n\nThey have never let a "
     "stranger pass."},
    {"Fairies", "Mistaken",
     "The icy homelands of the orcs lie behind you, and more bandits than you can count.\n\nBut the fairies of the "
     "forest see only armed strangers. They take you for bandits, and attack."},
    {"Dragons", "Wings Overhead",
     "Great shadows slide across the Badlands. Dragons, and all flying the same way.\n\nFollow them to their lair, "
     "and cleanse the world of the Nocthar."},
    {"Sky City", "One Secret More",
     "The Nocthar is cleansed, yet the old man has more to tell. The dragons were made by a benevolent deity, high "
     "above the clouds.\n\nOnly if it is destroyed can no evil creature ever form again."},
    {"End", "Daybreak",
     "The Nocthar is over, the great evils are gone from the world, and your parents can rest.\n\nYour party may "
     "still prove itself in the arena, and beyond the rifts other worlds need your help."},
};

// These texts state rules of play, such as the tile colors or a fallen party keeping its gold, so
// a change to such a rule needs a change here too. The last page refers back to all the others,
// and so belongs at the end.
inline constexpr Page TutorialPages[] = {
    {"Movement", "Moving",
     "A tile's color tells you what a tap will do.\n\nGreen: move there.\nYellow: use it.\nRed: blocked.\nOrange: "
     "attack that enemy.\n\nOnce every monster is dead, an exit takes you out at once. A boss area stays shut until "
     "then."},
    {"Monsters", "Fighting",
     "Tap a monster to attack it. If it has the same attack range as you, it strikes back.\n\nDamage makes your blows "
     "harder, and Defense softens theirs. A hero at 0 HP dies. If the whole party falls, it wakes in town and keeps "
     "all its gold."},
    {"Special", "Special Skills",
     "Tap the Special icon to use your hero's active skill.\n\nA skill may have a different range from your weapon, "
     "and it costs MP."},
    {"Portal", "The Portal",
     "Entering the city restores HP and MP, removes buffs and debuffs, and revives fallen heroes.\n\nThe Portal icon "
     "takes you back there."},
    {"Tavern", "The Tavern",
     "Spend gold in the tavern to recruit new party members, each with their own stats and skills.\n\nHeroes must be "
     "in the same act to play together."},
    {"NextTurn", "Taking Turns",
     "The enemies act once all your heroes have. The Next Turn button changes which hero goes first.\n\nIn each room, "
     "a hero must move once before attacking."},
    {"Resistance", "Strong and Weak",
     "Fire, ice, lightning and poison resistances lower the damage of those spells.\n\nEvery character is also strong "
     "against certain enemies and weak against others."},
    {"DangerZone", "Know Your Enemy",
     "Hold the Danger icon to see where the enemies can move and attack.\n\nThe Info icon shows a monster's details."},
    {"Quests", "Quests",
     "There are three kinds of quest.\n\nAccount quests are done once, for all your heroes. Character quests belong to "
     "one hero. Weekly quests come round again each week."},
    {"Buffs", "Buffs and Debuffs",
     "Icons over a character's head show what affects it: blue for buffs, red for debuffs.\n\nTap them to learn what "
     "they do."},
    {"Settings", "Looking Back", "You can read all these tips again, and the story so far, from the Settings menu."},
};

} // namespace ombrekin
