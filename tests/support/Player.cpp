/*
 * Runs the real scene without a window and lets tests tap, type, wait and look. A path goes
 * through Search to an object, CanTap hit-tests its centre, and Press and Release put the finger
 * there. Wait and WaitUntil tick the scene, which lets the effects of a tap play out. Launch must
 * come first, because running_ is empty until then.
 */
#include "support/Player.h"

#include "core/MainScene.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"
#include "core/records/QuestData.h"
#include "core/records/Slots.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "platform/Offscreen.h"
#include "town/TownSystem.h"

#include <cstdlib>
#include <fmt/format.h>
#include <span>

namespace ombrekin::test {
namespace {

using engine::SceneObject;

constexpr float SmallestText = 30;
constexpr float SmallestControl = 96;
// LaunchInTown takes these in order from slot 1, so it can take at most four classes.
constexpr std::string_view HeroNames[] = {"Osric", "Brenna", "Tamsin", "Corwin"};

// Goes from the last child to the first, so that the topmost match wins. A child whose name
// matches uses up one part of the path; any other is searched for the same part. So
// "Settings/Close" also finds a Close several levels below Settings.
SceneObject* Search(const SceneObject& within, std::span<const std::string_view> path) {
    const auto& children = within.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsActive())
            continue;
        const auto rest = path.subspan((*child)->Name == path.front() ? 1 : 0);
        if (SceneObject* found = rest.empty() ? *child : Search(**child, rest))
            return found;
    }
    return nullptr;
}

// Leaves the root out, so that the result reads like the paths that tests use.
std::string Describe(const SceneObject* object) {
    if (!object)
        return "nothing";
    return object->Parent() && object->Parent()->Parent() ? Describe(object->Parent()) + "/" + object->Name
                                                          : object->Name;
}

// The shorter side counts, so a button of 200 by 90 fails.
void ExpectControlsBigEnough(const SceneObject& object) {
    if (!object.IsActive())
        return;
    if (object.AsButton || object.AsSlider || object.AsInput) {
        EXPECT_GE(std::min(object.Size.x, object.Size.y), SmallestControl) << Describe(&object) << " is too small";
    }
    for (const SceneObject* child : object.Children())
        ExpectControlsBigEnough(*child);
}

} // namespace

const engine::Assets& GameAssets() {
    static const engine::Assets assets = engine::Assets::Load(OMBREKIN_ASSET_DIR);
    return assets;
}

Player::Player(std::uint64_t seed) : Dice({}, seed) {
    Settings.ServerAddress = "http://server.test";
    Http.Answer = [this](const engine::HttpRequest& request) { return AskServer(request); };
}

// Cuts the server's address off the front, so the URL must begin with the one in Settings. Any
// verb but Put goes on as GET.
engine::HttpReply Player::AskServer(const engine::HttpRequest& request) {
    const char* method = request.Method == engine::HttpRequest::Verb::Put ? "PUT" : "GET";
    auto [status, body] = Server.Answer({method, request.Url.substr(Settings.ServerAddress.size()), request.Body});
    return engine::HttpReply{.Status = status, .Body = std::move(body)};
}

// Defaulted here, where MainScene is complete; the header only declares it, and unique_ptr could
// not delete it there.
Player::~Player() = default;

GameSystem& Player::Game() {
    return running_->Controller;
}

void Player::Launch() {
    // Pending requests are dropped before the scene that made them, so that no reply comes for a
    // game that is gone. The old scene then ends before the new one is built on the same services.
    Http.DropPending();
    running_.reset();
    const auto onFault = [this](const std::string& fault) {
        if (ExpectedFaults)
            ExpectedFaults->push_back(fault);
        else
            ADD_FAILURE() << "Scene fault: " << fault;
    };
    running_ =
        std::make_unique<MainScene>(GameAssets(), engine::Services{Audio, *Network, Ads, Host, *Store, Dice}, Settings,
                                    onFault, [this](const auto& name) { HandlersCalled.insert(name); });
    Game().Start();
    WaitUntil([this] { return !Game().UIObj.Find("LoadScreen").IsActive(); });
}

// The first launch gives an account to edit; the second loads it from the saved file, as a real
// start would. A reference taken from the first game must not be used after that.
void Player::LaunchInTown(const std::vector<std::string>& classes, int level) {
    Launch();
    GameData100& account = Account();
    account.FirstLoad = false;
    account.AccountName = HeroNames[0];
    account.CurrentAreaNumber = ExitTarget::Town;
    account.AccountQuests[TutorialQuestSlot]->Complete = true;
    account.AccountQuests[TutorialQuestSlot]->Progress = 999;
    account.MaxParty = std::max(account.MaxParty, static_cast<int>(classes.size()));

    for (int slot = 1; slot <= std::ssize(classes); ++slot) {
        const Ref<CharacterData> hero = Game().StoryAreaInfo->GetCharacter(classes[slot - 1], "");
        hero->Name = HeroNames[slot - 1];
        hero->Level = level;
        Game().StoryAreaInfo->UpdateStats(*hero);
        account.Hero[slot] = hero;
        account.PartyIndex[slot] = slot;
    }
    Game().UtilSys->ReloadParty();
    Game().SaveSys->SaveGame();
    Launch();
}

void Player::EnterLevel(std::string_view levelName) {
    Game().TownObj.Find("Town").Hide();
    Game().TownSys->LaunchZone(std::string(levelName), true);
    if (CanTap("Story/Close"))
        Tap("Story/Close");
}

void Player::Tap(std::string_view path) {
    Press(path);
    Release();
}

void Player::TapTile(int tile) {
    Tap(Game().AreaObj[tile].Name);
}

// Unlike Tap, this does not ask what lies there: the point may be covered or empty.
void Player::TapAt(engine::Vec2 point) {
    finger_ = point;
    engine::Input(running_->Scene).Press(finger_);
    Release();
}

// Only the centre is tested, and the offset is added afterwards. finger_ keeps the point, so that
// Release lifts the finger where it went down.
void Player::Press(std::string_view path, engine::Vec2 offset) {
    SceneObject& control = Find(path);
    if (!CanTap(control))
        throw std::runtime_error(fmt::format("\"{}\" is disabled or covered; the finger lands on {}", path,
                                             Describe(engine::HitTest(running_->Scene, control.WorldPosition()))));
    finger_ = control.WorldPosition() + offset;
    engine::Input(running_->Scene).Press(finger_);
}

void Player::Release() {
    engine::Input(running_->Scene).Release(finger_);
}

void Player::Type(std::string_view text) {
    engine::Input keys(running_->Scene);
    WaitUntil([&] { return keys.WantsKeyboard(); }, 1);
    keys.Type(text);
}

// Rounds to whole ticks, so a span of less than half a tick does nothing.
void Player::Wait(float seconds) {
    for (long ticks = std::lround(seconds * engine::TicksPerSecond); ticks > 0; --ticks)
        running_->Tick();
}

// Asks done before the first tick and before each look at the clock, so a condition that holds
// already costs no time. The error names what lies at the corner, as a hint at the screen then
// showing.
void Player::WaitUntil(const std::function<bool()>& done, float patienceSeconds) {
    const engine::Clock& clock = running_->Scene.Time();
    for (const auto start = clock.Now(); !done(); running_->Tick())
        if (clock.SecondsSince(start) > patienceSeconds)
            throw std::runtime_error(fmt::format("waited {} s in vain, looking at {}", patienceSeconds,
                                                 Describe(engine::HitTest(running_->Scene, {1, 1}))));
}

void Player::WaitFor(std::string_view path) {
    WaitUntil([&] { return Sees(path); });
}

std::string Player::ReadMessage() {
    std::string text = Text("BasicDialog/BasicText");
    Tap("BasicDialog/Close");
    return text;
}

SceneObject* Player::TryFind(std::string_view path) {
    return Search(running_->Scene.Root(), engine::Split(path, '/'));
}

SceneObject& Player::Find(std::string_view path) {
    SceneObject* found = TryFind(path);
    if (!found)
        throw std::runtime_error(fmt::format("\"{}\" is not in sight", path));
    return *found;
}

bool Player::CanTap(std::string_view path) {
    SceneObject* control = TryFind(path);
    return control && CanTap(*control);
}

// Any other object hit at the centre means covered, even if the edges are free.
bool Player::CanTap(SceneObject& control) {
    const bool enabled = !control.AsButton || control.AsButton->Interactable;
    return enabled && engine::HitTest(running_->Scene, control.WorldPosition()) == &control;
}

void Player::Snap(std::string_view name) {
    const engine::DrawList frame = engine::ListDraws(running_->Scene);
    for (const std::string& text : platform::CrampedTexts(frame, SmallestText))
        ADD_FAILURE() << "On the screen \"" << name << "\" this does not fit: " << text;
    ExpectControlsBigEnough(running_->Scene.Root());

    // The checks above don't end the test, so a screen that fails them still gets its picture.
    if (const char* folder = std::getenv("OMBREKIN_GALLERY")) {
        std::filesystem::create_directories(folder);
        platform::RenderToPng(frame, fmt::format("{}/{}.png", folder, name));
    }
}

} // namespace ombrekin::test
