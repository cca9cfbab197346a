#pragma once

#include "core/Behaviour.h"

#include <string_view>

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The buttons of the quest screen and of the reward dialog.
class QuestBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void Quests();
    void NextChar(bool Forward);
    void ChangeQuest(std::string_view Title);
    void ChangeAct(int Act);
    void CloseQuests();
    void AcceptReward();
};

} // namespace ombrekin
