/*
 * Walks the scene tree from the root and turns it into a flat list of draw commands, parents
 * before children, so that later commands lie on top. Placement, tint and clip are handed down by
 * value, so what one branch changes never reaches its siblings. The walk also writes to the scene:
 * a slider's children are laid out from its value just before they are visited.
 */
#include "engine/DrawList.h"

#include "engine/Scene.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

using Kind = DrawCommand::Kind;

constexpr Color32 DimmedContent{255, 255, 255, 110};
constexpr float PressedScale = 0.96F;
constexpr std::string_view Caret = "|";

/// Pulls the weaker channels away from the strongest, the more so the paler the tint. A grey stays as it is.
Color32 Vivid(Color32 tint) {
    constexpr float leastGain = 1.5F;
    constexpr float mostGain = 3;
    const float peak = std::max({tint.r, tint.g, tint.b});
    const float lowest = std::min({tint.r, tint.g, tint.b});
    const float gain = std::clamp(peak / std::max(peak - lowest, 1.0F), leastGain, mostGain);
    const auto deepen = [&](float channel) {
        return static_cast<std::uint8_t>(std::max(peak - (peak - channel) * gain, 0.0F));
    };
    return {deepen(tint.r), deepen(tint.g), deepen(tint.b), tint.a};
}

/// What an object passes down to its children.
struct Inherited {
    Transform Placement;
    Color32 Tint;
    std::optional<Bounds> Clip;
};

class Lister {
public:
    explicit Lister(Scene& scene) : scene_(scene) {}

    // Moves the list out, so a Lister serves for one frame; the && makes callers use it as a
    // temporary.
    DrawList List() && {
        Visit(scene_.Root(), {});
        return std::move(list_);
    }

private:
    // An inactive object hides its whole subtree. The order of the steps matters: the object's own
    // parts are listed with the tint and placement it was given, and only then is `own` changed
    // for its children.
    void Visit(SceneObject& object, const Inherited& outer) {
        if (!object.IsActive())
            return;
        // An opaque object hides what was listed before it, its ancestors' images included, so
        // those commands are dropped.
        if (object.Opaque)
            list_.clear();

        Inherited own{outer.Placement * object.LocalTransform(), outer.Tint, outer.Clip};
        if (object.AsImage)
            AddImage(object, *object.AsImage, own);
        if (object.AsAnimator)
            AddFigure(object, *object.AsAnimator, own);
        if (object.AsLabel)
            AddLabel(object, *object.AsLabel, own);
        if (object.AsSlider)
            LayOutSlider(object, object.AsSlider->Value);

        // Comes after AddImage, so a disabled button's own image takes only the Disabled colour
        // from StateTint, while its children take the dimming.
        if (object.AsButton && !object.AsButton->Interactable && object.AsButton->DimsContent)
            own.Tint = own.Tint * DimmedContent;
        // Shrinks only the content of a pressed button; its own image is already listed at full
        // size.
        if (object.AsButton && &object == scene_.Pressed)
            own.Placement = own.Placement * Transform::Of({}, 0, {PressedScale, PressedScale});
        if (object.ClipsChildren)
            own.Clip = Bounds{own.Placement.Origin, object.Size};
        VisitChildren(object, own);
    }

    void VisitChildren(const SceneObject& object, const Inherited& own) {
        std::vector<SceneObject*> sorted;
        if (object.SortsChildren) {
            sorted = object.Children();
            // The highest child goes first and so lies behind; those lower on the canvas cover it.
            // A stable sort keeps equal heights in tree order, so they don't swap between frames.
            std::ranges::stable_sort(sorted, std::greater{},
                                     [](const SceneObject* child) { return child->Position.y; });
        }
        for (SceneObject* child : object.SortsChildren ? sorted : object.Children())
            Visit(*child, own);
    }

    Color32 StateTint(const SceneObject& object) const {
        if (!object.AsButton)
            return White;
        const ColorBlock& colors = object.AsButton->Colors;
        if (!object.AsButton->Interactable)
            return colors.Disabled;
        return &object == scene_.Pressed ? colors.Pressed : colors.Normal;
    }

    // Flips only the object's own picture or figure. Children get the unflipped placement, so text
    // on a mirrored object stays readable.
    static Transform Facing(const SceneObject& object, const Inherited& own) {
        return object.Mirrored ? own.Placement * Transform::Of({}, 0, {-1, 1}) : own.Placement;
    }

    void AddImage(const SceneObject& object, const Image& image, const Inherited& own) {
        if (image.FillAmount <= 0 || (!image.Solid && !image.Picture))
            return;
        DrawCommand draw{.Draws = image.Picture ? Kind::Picture : Kind::Solid,
                         .Placement = Facing(object, own),
                         .Size = object.Size,
                         .Color = image.Color * StateTint(object) * own.Tint,
                         .Clip = own.Clip,
                         .Picture = image.Picture,
                         .Stretched = image.Stretched};
        // The picture keeps its full size and is clipped, not squeezed. With a width of 200 and a
        // fill of 0.25, `filled` is 50 wide and its centre is (50 - 200) / 2 = -75, which covers
        // -100 to -50. The unflipped placement is used, so a mirrored bar still fills from the
        // left.
        if (image.FillAmount < 1) {
            const Vec2 filled{object.Size.x * image.FillAmount, object.Size.y};
            const Vec2 center{(filled.x - object.Size.x) / 2, 0};
            draw.Clip = Bounds{own.Placement.Apply(center), own.Placement.Apply(filled) - own.Placement.Origin};
        }
        list_.push_back(draw);
        if (image.Color == White)
            return;
        // The base may have been a solid box, but the ring and the cover are pictures. Both are
        // copied from `draw`, so they share its clip and a partly filled bar cuts them too.
        draw.Draws = Kind::Picture;
        if (image.Ring) {
            const Inset& inset = image.RingInset;
            DrawCommand ring = draw;
            ring.Picture = image.Ring;
            ring.Color = Vivid(image.Color) * StateTint(object) * own.Tint;
            // Unequal insets move the centre. In a box 100 wide, Left 10 and Right 30 leave -40 to
            // 20: centre (10 - 30) / 2 = -10, width 60. The vertical difference is the other way
            // round because y points up.
            ring.Placement =
                draw.Placement * Transform{.Origin = {(inset.Left - inset.Right) / 2, (inset.Bottom - inset.Top) / 2}};
            ring.Size = object.Size - Vec2{inset.Left + inset.Right, inset.Top + inset.Bottom};
            list_.push_back(ring);
        }
        if (image.Cover) {
            draw.Picture = image.Cover;
            draw.Color = StateTint(object) * own.Tint;
            list_.push_back(draw);
        }
    }

    void AddFigure(const SceneObject& object, const Animator& animator, const Inherited& own) {
        const float side = std::min(object.Size.x, object.Size.y);
        const Transform facing = Facing(object, own);
        // Each pose is a copy, so scaling its origin doesn't add up over frames. Origins are
        // shares of the side: 0.25 in a figure of side 200 is 50 units.
        for (Animator::Pose pose : animator.Poses()) {
            pose.Placement.Origin = pose.Placement.Origin * side;
            if (pose.Opacity > 0)
                list_.push_back({.Draws = Kind::Picture,
                                 .Placement = facing * pose.Placement,
                                 .Size = {side, side},
                                 .Color = (animator.Color * own.Tint).Faded(pose.Opacity),
                                 .Clip = own.Clip,
                                 .Picture = pose.Part,
                                 .Animated = true});
        }
    }

    void AddLabel(const SceneObject& object, const Label& label, const Inherited& own) {
        // True only for the label of the focused input. It is then listed even when empty, so that
        // the caret shows.
        const bool takesKeys =
            scene_.Focused && object.Parent() == scene_.Focused && &scene_.Focused->GetLabel() == &label;
        if (!label.Text.empty() || takesKeys)
            list_.push_back({.Draws = Kind::Text,
                             .Placement = own.Placement,
                             .Size = object.Size,
                             .Color = label.Color * own.Tint,
                             .Clip = own.Clip,
                             .Text = takesKeys ? label.Text + std::string(Caret) : label.Text,
                             .Style = label.Style});
    }

    // Value 0 puts the knob's centre on the left edge and 1 on the right; on a slider 200 wide,
    // 0.75 gives x = 50.
    static void LayOutSlider(SceneObject& slider, float value) {
        slider.Child("Fill").GetImage().FillAmount = value;
        slider.Child("Knob").Position.x = (value - 0.5F) * slider.Size.x;
    }

    Scene& scene_;
    DrawList list_;
};

} // namespace

DrawList ListDraws(Scene& scene) {
    return Lister(scene).List();
}

} // namespace engine
