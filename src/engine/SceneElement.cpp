/*
 * Turns the tag and attributes of one scene element into settings and components on a SceneObject.
 * Furnish looks the tag up in a table, places the object, adds the component and attaches the
 * script last. Values are read through Attributes, which removes each one as it is read, so that
 * the caller can reject whatever remains with ExpectNoneLeft once all reads are done. Unknown tags
 * and values that do not fit throw std::invalid_argument.
 */
#include "engine/SceneElement.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

/// Reads the attributes of each kind of element.
struct Furnisher {
    SceneObject& Object;
    Attributes& Given;
    Scene& Stage;
    const Bindings& Names;

    Action Handler(std::string_view attribute) const {
        const std::string call = Given.Text(attribute);
        return call.empty() ? Action{} : Names.Resolve(call);
    }

    // The text before the first slash names the set and the rest names the picture, so
    // "ui/frame/left" means "frame/left" in "ui". With no slash, find gives npos and npos + 1
    // wraps to 0, so "coin" means the picture "coin" in the set "coin". An absent attribute gives
    // null, but an unknown picture throws.
    const Sprite* Picture(std::string_view attribute) const {
        const std::string path = Given.Text(attribute);
        if (path.empty())
            return nullptr;
        const auto slash = path.find('/');
        const Sprite* sprite = Find(Stage.Library().Set(path.substr(0, slash)), path.substr(slash + 1));
        if (!sprite)
            throw std::invalid_argument(fmt::format("there is no picture \"{}\"", path));
        return sprite;
    }

    void Place() const {
        const float inset = Given.Number("inset", 0);
        // The object must have a parent by now. By default it fills the parent less the inset on
        // both sides: in a parent of 200 by 100, an inset of 10 gives 180 by 80. An explicit w or
        // h ignores the inset.
        const Vec2 room = Object.Parent()->Size - Vec2{2 * inset, 2 * inset};
        Object.Size = {Given.Number("w", room.x), Given.Number("h", room.y)};
        Object.Position = {Given.Number("x", 0), Given.Number("y", 0)};
        const float scale = Given.Number("scale", 1);
        Object.Scale = {scale, scale};
        Object.Rotation = Given.Number("turn", 0);
        Object.Mirrored = Given.Flag("mirrored", false);
        Object.Opaque = Given.Flag("opaque", false);
        // Read after Opaque, whose value is its default.
        Object.BlocksTaps = Given.Flag("blocks", Object.Opaque);
        Object.ClipsChildren = Given.Flag("clips", false);
        Object.SortsChildren = Given.Flag("sorts", false);
        // Comes before the script is attached, so that a hidden object does not get OnEnable until
        // it is shown.
        Object.SetActive(!Given.Flag("hidden", false));
    }

    void AddImage() const {
        Object.AsImage = Image{.Picture = Picture("sprite"),
                               .Color = Given.Color("color", White),
                               .Solid = Given.Flag("solid", false),
                               .Stretched = Given.Flag("stretch", false),
                               .FillAmount = Given.Number("fill", 1),
                               .Ring = Picture("ring")};
    }

    void AddLabel() const {
        using Align = TextStyle::Align;
        // Choice gives a position in the list, which is cast straight to the enumerator, so these
        // lists must keep the order of the enums.
        const TextStyle style{.Font = static_cast<TextStyle::Face>(Given.Choice("font", {"text", "title"}, 0)),
                              .Size = Given.Number("size", TextStyle{}.Size),
                              .Across = static_cast<Align>(Given.Choice("align", {"left", "center", "right"}, 1)),
                              .Down = static_cast<Align>(Given.Choice("valign", {"top", "middle", "bottom"}, 1)),
                              .Wraps = Given.Flag("wrap", true),
                              .Outline = Given.Color("outline", Transparent),
                              .Spacing = Given.Number("spacing", LineSpacing)};
        // An XML parser turns a real line break in an attribute into a space, so a break is
        // written as a backslash and an n.
        Object.AsLabel = Label{ReplaceAll(Given.Text("text"), "\\n", "\n"), Given.Color("color", White), style};
    }

    void AddButton() const {
        AddImage();
        const ColorBlock usual;
        Object.AsButton = Button{.Interactable = Given.Flag("interactable", true),
                                 .Colors = {Given.Color("normal", usual.Normal), Given.Color("pressed", usual.Pressed),
                                            Given.Color("disabled", usual.Disabled)},
                                 .DimsContent = Given.Flag("dims", true),
                                 .OnClick = Handler("on"),
                                 .OnPress = Handler("on-press"),
                                 .OnRelease = Handler("on-release")};
    }

    void AddSlider() const { Object.AsSlider = Slider{Given.Number("value", 0), Handler("on")}; }

    void AddInput() const {
        AddImage();
        Object.AsInput = TextInput{static_cast<int>(Given.Number("limit", 16)), Handler("on")};
    }

    void AddFigure() const {
        const std::string name = Given.Text("animator");
        const AnimatorController* controller = Find(Stage.Library().Animators, name);
        // A figure may go without an animator name, but a name that is given must exist.
        if (!name.empty() && !controller)
            throw std::invalid_argument(fmt::format("there is no animator \"{}\"", name));
        Animator& animator = Object.AsAnimator.emplace(Stage.Time());
        animator.Color = Given.Color("color", White);
        animator.SetSpeed(Given.Number("speed", 1));
        animator.SetController(controller);
        animator.OnSoundEvent = Handler("on-sound");
    }

    // Attach may call OnEnable at once, so this has to run after the object's components are in
    // place.
    void AddScript() const {
        const std::string name = Given.Text("script");
        if (const auto* factory = Find(Names.Scripts, name))
            Stage.Attach(Object, (*factory)());
        else if (!name.empty())
            throw std::invalid_argument(fmt::format("there is no script \"{}\"", name));
    }
};

// A null Add marks an element that is only placed and scripted.
struct Kind {
    std::string_view Tag;
    void (Furnisher::*Add)() const;
};

constexpr Kind Kinds[] = {{"group", nullptr},
                          {"image", &Furnisher::AddImage},
                          {"label", &Furnisher::AddLabel},
                          {"button", &Furnisher::AddButton},
                          {"slider", &Furnisher::AddSlider},
                          {"input", &Furnisher::AddInput},
                          {"figure", &Furnisher::AddFigure}};

} // namespace

// The entry is gone afterwards, so a second read of the same name gets the fallback.
std::optional<std::string> Attributes::Take(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return std::move(values_.extract(found).mapped());
}

float Attributes::Number(std::string_view name, float otherwise) {
    const auto text = Take(name);
    return text ? Evaluate(*text, variables_) : otherwise;
}

// Only the exact words "true" and "false" pass; other text throws from Choice.
bool Attributes::Flag(std::string_view name, bool otherwise) {
    return Choice(name, {"false", "true"}, otherwise ? 1 : 0) == 1;
}

Color32 Attributes::Color(std::string_view name, Color32 otherwise) {
    const auto text = Take(name);
    if (!text)
        return otherwise;
    const Color32* named = Find(colors_, *text);
    return named ? *named : ParseColor(*text);
}

int Attributes::Choice(std::string_view name, std::initializer_list<std::string_view> choices, int otherwise) {
    const auto text = Take(name);
    if (!text)
        return otherwise;
    const auto* const found = std::ranges::find(choices, *text);
    if (found == choices.end())
        throw std::invalid_argument(fmt::format("{} must be one of: {}", name, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

void Attributes::ExpectNoneLeft() const {
    if (!values_.empty())
        throw std::invalid_argument(fmt::format("the attribute \"{}\" means nothing here", values_.begin()->first));
}

Color32 ParseColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // from_chars stops at the first character that is not a hex digit, so "#12g456" fails because
    // the end was not reached.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    // Six digits lack an alpha, so full alpha is appended: "#ff8000" reads as 0xff8000, becomes
    // 0xff8000ff and gives 255, 128, 0, 255.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

void Furnish(SceneObject& object, std::string_view tag, Attributes& attributes, Scene& scene,
             const Bindings& bindings) {
    const auto* const kind = std::ranges::find(Kinds, tag, &Kind::Tag);
    if (kind == std::end(Kinds))
        throw std::invalid_argument(fmt::format("there is no element or template <{}>", tag));

    const Furnisher furnisher{object, attributes, scene, bindings};
    furnisher.Place();
    if (kind->Add)
        (furnisher.*kind->Add)();
    furnisher.AddScript();
}

} // namespace engine
