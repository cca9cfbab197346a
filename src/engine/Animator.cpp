/*
 * Works out how each part of a figure looks at a given tick from a few stored facts: the clip, the
 * tick it was started on, the second it was started from and the speed. Nothing is updated per
 * tick. At follows the clips from that start to the one that runs now, and Poses samples its
 * moves. Changes of figure, clip or speed go through Play, which resets the start and the sound
 * together. clip_ is therefore the clip last started, which may have handed over to its successor
 * since; Current tells the one that plays.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view WholeFigure = "all";
/// All figures change pose on the same ticks, so a board that only idles is drawn half as often.
constexpr int TicksPerPose = 2;

const Clip* FindClip(const Rig& rig, std::string_view name) {
    const auto found = std::ranges::find(rig.Clips, name, &Clip::Name);
    return found == rig.Clips.end() ? nullptr : &*found;
}

float Sample(const Move& move, float share) {
    const auto after = std::ranges::upper_bound(move.Keys, share, {}, &Move::Key::At);
    // Outside the keys the nearest value holds. Between them `after` lies strictly later than
    // `share` and `before` does not, so the division below never meets two equal times.
    if (after == move.Keys.begin())
        return after->Value;
    const auto before = after - 1;
    if (after == move.Keys.end())
        return before->Value;
    const float along = (share - before->At) / (after->At - before->At);
    // Easing starts and ends slowly: a quarter of the way along gives 0.0625 * 2.5, about 0.16.
    return std::lerp(before->Value, after->Value, move.Eased ? along * along * (3 - 2 * along) : along);
}

/// From the drawing's units, y down from its corner, to the unit square about its centre.
Vec2 PivotOf(const AnimatorController& figure, std::string_view part) {
    const Vec2* pivot = Find(figure.Motion.Pivots, part);
    // With an extent of 100, the point 50,100 becomes 0,-0.5, the middle of the lower edge. A part
    // without a pivot turns about the centre.
    return pivot ? Vec2{pivot->x / figure.Extent - 0.5F, 0.5F - pivot->y / figure.Extent} : Vec2{};
}

Transform About(Vec2 pivot, Vec2 shift, float degrees, Vec2 scale) {
    return Transform::Of(pivot + shift, degrees, scale) * Transform{.Origin = pivot * -1};
}

Animator::Pose PoseOf(const AnimatorController& figure, const Clip& clip, std::string_view part, float share) {
    Vec2 shift;
    Vec2 scale{1, 1};
    float degrees = 0;
    float opacity = 1;
    // Moves of one channel add up for shifts and turns and multiply for scales and opacity, so a
    // part that no move names keeps its place.
    for (const Move& move : clip.Moves) {
        if (move.Part != part)
            continue;
        const float value = Sample(move, share);
        switch (move.Changes) {
        case Move::Channel::X: shift.x += value / figure.Extent; break;
        // Here y points up and in the drawing down, so y and turns change sign.
        case Move::Channel::Y: shift.y -= value / figure.Extent; break;
        case Move::Channel::Turn: degrees -= value; break;
        case Move::Channel::ScaleX: scale.x *= value; break;
        case Move::Channel::ScaleY: scale.y *= value; break;
        case Move::Channel::Alpha: opacity *= std::clamp(value, 0.0F, 1.0F); break;
        }
    }
    return {nullptr, About(PivotOf(figure, part), shift, degrees, scale), opacity};
}

} // namespace

void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    Restart();
}

void Animator::SetTrigger(std::string_view name) {
    if (const Clip* clip = controller_ ? FindClip(controller_->Motion, name) : nullptr)
        Play(clip, 0);
}

void Animator::Restart() {
    Play(controller_ ? &controller_->Motion.Clips.front() : nullptr, 0);
}

void Animator::SetSpeed(float speed) {
    // Read before the speed changes, because At applies speed_ to all the time since the start.
    // Two seconds in, going from speed 1 to 2 would otherwise jump to second 4.
    const Playhead now = Current();
    speed_ = speed;
    Play(now.Playing, speed == 0 ? 0 : now.Second);
}

std::string_view Animator::CurrentClip() const {
    return clip_ ? std::string_view(Current().Playing->Name) : std::string_view();
}

float Animator::CurrentClipLength() const {
    return clip_ ? Current().Playing->Length : 0;
}

std::vector<Animator::Pose> Animator::Poses() const {
    if (!clip_)
        return {};
    // Rounding down to a pose tick may land before the start: a clip started on tick 7 would be
    // asked for tick 6 and a negative second.
    const auto [clip, second] = At(std::max(startTick_, clock_->Now() - clock_->Now() % TicksPerPose));
    const float share = second / clip->Length;
    const Pose whole = PoseOf(*controller_, *clip, WholeFigure, share);
    const Transform placement =
        About(PivotOf(*controller_, WholeFigure), {}, 0, {controller_->Scale, controller_->Scale}) * whole.Placement;

    std::vector<Pose> poses;
    poses.reserve(controller_->Parts.size());
    for (const Sprite& part : controller_->Parts) {
        const Pose own = PoseOf(*controller_, *clip, part.Name, share);
        poses.push_back({&part, placement * own.Placement, whole.Opacity * own.Opacity});
    }
    return poses;
}

void Animator::Play(const Clip* clip, float from) {
    clip_ = clip;
    startTick_ = clock_->Now();
    startSecond_ = from;
    // Dropped before the early return, so that a clip without a sound also calls off the one still
    // waiting.
    playToken_.reset();
    if (!clip || !OnSoundEvent || speed_ <= 0 || clip->SoundAt < from)
        return;

    playToken_ = std::make_shared<Animator*>(this);
    // The action holds the token only weakly, so it does nothing once the token is replaced or the
    // animator is gone. At speed 2 a sound at second 1 is due after half a second.
    clock_->After((clip->SoundAt - from) / speed_, [token = std::weak_ptr(playToken_)] {
        if (const auto animator = token.lock())
            (*animator)->OnSoundEvent();
    });
}

Animator::Playhead Animator::At(Clock::Tick tick) const {
    Playhead head{clip_, startSecond_ + static_cast<float>(tick - startTick_) * SecondsPerTick * speed_};
    // Time left over carries into the next clip: 1.5 seconds into a clip of length 1 is second 0.5
    // of its successor. A clip that neither loops nor has a successor holds its last pose.
    while (head.Playing && head.Second >= head.Playing->Length) {
        if (head.Playing->Loops)
            return {head.Playing, std::fmod(head.Second, head.Playing->Length)};
        const Clip* next = FindClip(controller_->Motion, head.Playing->Next);
        if (!next)
            return {head.Playing, head.Playing->Length};
        head = {next, head.Second - head.Playing->Length};
    }
    return head;
}

} // namespace engine
