/*
 * Fills a scene from code with samples of the runtime's sprites, meshes, effects, text and
 * widgets, so they can be judged on one screen. RegisterGallery hands Build to the scene registry,
 * and Build creates the camera, the world objects and then a canvas with a scrolling panel and a
 * joystick. UiObject and Label make the rects and texts that Build dresses with images, layout
 * groups and controls. Once Build returns, motion and reactions come from the components, such as
 * Orbit's Update and the button's listener, so what those need must be held by them and not by
 * Build's locals.
 */
#include "engine/gallery/Gallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TextMesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/KeyHelp.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Moves its object round a circle and turns it, so trails and meshes show motion.
class Orbit : public Component {
public:
    Vector3 centre;
    // Zero means no circling: Update then leaves the position alone and the object can be placed
    // by hand, as the cube is.
    float radius = 0;
    float degreesPerSecond = 90;
    Vector3 spin;  // degrees a second about x, y, z
    void Update() override {
        angle_ += degreesPerSecond * Time::deltaTime;
        float a = angle_ * Mathf::Deg2Rad;
        // The position is worked out afresh from the angle, so it overwrites whatever else moved
        // the object and cannot drift off the circle. Angle 0 is the point straight right of the
        // centre.
        if (radius > 0) transform()->SetPosition(centre + Vector3(std::cos(a), std::sin(a), 0) * radius);
        // Unlike the position, the turn is added to the current rotation, so the tilt the object
        // was given at the start is kept as the base.
        if (spin != Vector3::zero()) transform()->Rotate(spin * Time::deltaTime);
    }

private:
    // In degrees, counted from 0 at creation and not wrapped at 360.
    float angle_ = 0;
};

// Both anchors sit on the same point, so size is the rect's real size and pos is its offset from
// that point of the parent. Callers that need a stretched rect pass zeros here and set the
// anchors, size delta and position themselves afterwards.
RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Makes a text that covers its parent: with anchors at opposite corners, a size delta of zero
// means exactly the parent's size. Callers can inset it later with a negative delta; {-40, 0}
// makes it 40 narrower than the parent.
Text* Label(Transform* parent, const std::string& s, int size, Color c, TextAnchor a = TextAnchor::MiddleCenter) {
    RectTransform* rt = UiObject("Label", parent, {0, 0}, {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = a;
    // The text lies over the widget it names, so it must not catch the pointer; otherwise it would
    // be hit in place of the button or field underneath.
    t->raycastTarget = false;
    return t;
}

void Build(Scene&) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // Half the view height, so y runs from -5 to 5. At the reference height of 1920 the panel's
    // top edge, 790 units up, falls near y = -0.89, just under the caption at -0.78. A change here
    // shifts the world objects against the UI.
    cam->orthographicSize = 5;
    cam->backgroundColor = Color(0.12f, 0.14f, 0.2f);

    // world sprites: the shape library
    const ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::Ring, ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Triangle,
                               ShapeKind::Polygon, ShapeKind::Star, ShapeKind::Arrow, ShapeKind::Heart, ShapeKind::Capsule};
    // The count must match the length of kinds. Shapes go in two rows of five: i = 7 gives column
    // 2 and row 1, so x = 0 and y = 1.9.
    for (int i = 0; i < 10; ++i) {
        GameObject* g = GameObject::Create("Shape" + std::to_string(i));
        g->transform()->SetPosition({-2.2f + (i % 5) * 1.1f, 3.0f - (i / 5) * 1.1f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        ShapeSpec s;
        s.kind = kinds[i];
        // Dividing by 10.f keeps the fraction and ends at hue 0.9, short of 1, where the hue would
        // come round to the first shape's red.
        s.color = Color::HSVToRGB(i / 10.f, 0.6f, 0.95f);
        if (kinds[i] == ShapeKind::Capsule) s.aspect = 1.8f;
        sr->sprite = Sprites::Shape(s);
        g->transform()->SetLocalScale({0.9f, 0.9f, 1});
    }
    // placeholder art: a chess piece and a flag
    {
        GameObject* g = GameObject::Create("WhiteKnight");
        g->transform()->SetPosition({-2.2f, 0.8f, 0});
        ShapeSpec s;
        s.kind = ShapeKind::Circle;
        s.color = Color(0.95f, 0.93f, 0.85f);
        s.label = "N";
        s.outline = Color(0.2f, 0.2f, 0.2f);
        g->AddComponent<SpriteRenderer>()->sprite = Sprites::Load("Images/chess/whiteKnight", s);
        GameObject* f = GameObject::Create("FlagVN");
        f->transform()->SetPosition({-0.9f, 0.8f, 0});
        ShapeSpec fs;
        fs.kind = ShapeKind::Rectangle;
        fs.color = Color(0.85f, 0.1f, 0.12f);
        fs.label = "VN";
        fs.aspect = 1.5f;
        auto* fr = f->AddComponent<SpriteRenderer>();
        fr->sprite = Sprites::Load("Flags/vn", fs);
        GameObject* card = GameObject::Create("Card");
        card->transform()->SetPosition({0.3f, 0.8f, 0});
        // Turned 60 degrees about y, the card shows cos 60 = 0.5 of its width along the view axis,
        // which makes it easy to see that sprites rotate in 3D.
        card->transform()->SetEulerAngles({0, 60, 0});
        auto* cr = card->AddComponent<SpriteRenderer>();
        ShapeSpec cs;
        cs.kind = ShapeKind::RoundedRectangle;
        cs.color = Color(0.3f, 0.5f, 0.9f);
        cs.label = "A";
        cs.aspect = 0.7f;
        cr->sprite = Sprites::Shape(cs);
    }

    // meshes, particles, a line, a trail and world text in the band above the panel
    {
        GameObject* sun = GameObject::Create("Sun");
        // Tilted down and to one side, so the faces of the cube and the curve of the sphere are
        // lit unevenly and their shading shows.
        sun->transform()->SetEulerAngles({40, -35, 0});
        sun->AddComponent<Light>();
        GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
        cube->transform()->SetPosition({-2.1f, -0.2f, 0});
        cube->transform()->SetLocalScale({0.65f, 0.65f, 0.65f});
        cube->transform()->SetEulerAngles({25, 40, 0});
        cube->GetComponent<MeshRenderer>()->sharedMaterial = Material::Create(Color(0.95f, 0.45f, 0.2f));
        // With the radius left at 0 the cube turns on the spot, one full turn in 360 / 45 = 8
        // seconds.
        cube->AddComponent<Orbit>()->spin = {0, 45, 0};
        GameObject* sphere = CreatePrimitive(PrimitiveType::Sphere);
        sphere->transform()->SetPosition({-1.15f, -0.2f, 0});
        sphere->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
        sphere->GetComponent<MeshRenderer>()->sharedMaterial = Material::Create(Color(0.3f, 0.65f, 0.95f));

        GameObject* fountain = GameObject::Create("Fountain");
        fountain->transform()->SetPosition({-0.2f, -0.6f, 0});
        fountain->transform()->SetEulerAngles({-90, 0, 0});  // the cone points up
        auto* ps = fountain->AddComponent<ParticleSystem>();
        ps->main.startLifetime = MinMaxCurve(0.6f, 0.9f);
        ps->main.startSpeed = MinMaxCurve(1.2f, 1.8f);
        ps->main.startSize = MinMaxCurve(0.08f, 0.16f);
        ps->main.startColor = MinMaxGradient(Color(1, 0.9f, 0.3f), Color(1, 0.5f, 0.2f));
        ps->main.gravityModifier = 0.25f;
        ps->shape.angle = 20;
        ps->shape.radius = 0.05f;
        // At 50 a second and lifetimes of 0.6 to 0.9 seconds, roughly 30 to 45 particles are alive
        // once the flow is steady.
        ps->emission.rateOverTime = 50;
        ps->emission.SetBursts({{0, 15, 1, 0.01f}});
        ps->colorOverLifetime.enabled = true;
        // The end colour has alpha 0, so particles fade out before they expire instead of
        // vanishing at once.
        ps->colorOverLifetime.color = Gradient::Between(Color::white(), Color(1, 0.3f, 0.3f, 0));
        ps->sizeOverLifetime.enabled = true;
        ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0.4f);

        auto* line = GameObject::Create("Wave")->AddComponent<LineRenderer>();
        constexpr int kWavePoints = 24;
        // The count is set before the loop so that indexes 0 to 23 exist when the points are
        // written.
        line->SetPositionCount(kWavePoints);
        for (int i = 0; i < kWavePoints; ++i) {
            // Dividing by one less than the count makes t reach exactly 1 at the last point. The
            // wave then runs from x = 0.35 to 1.35 and ends its full period back at y = -0.2.
            float t = static_cast<float>(i) / (kWavePoints - 1);
            line->SetPosition(i, {0.35f + t * 1.0f, -0.2f + 0.3f * std::sin(t * 2 * Mathf::PI), 0});
        }
        line->startWidth = 0.08f;
        line->endWidth = 0.03f;
        line->startColor = Color(0.4f, 1, 0.6f);
        line->endColor = Color(0.3f, 0.5f, 1);

        GameObject* comet = GameObject::Create("Comet");
        auto* orbit = comet->AddComponent<Orbit>();
        orbit->centre = {2.15f, -0.2f, 0};
        orbit->radius = 0.35f;
        orbit->degreesPerSecond = 200;
        // This is the point Orbit computes for angle 0, so the comet begins on its circle and the
        // trail does not start with a streak from the origin.
        comet->transform()->SetPosition(orbit->centre + Vector3(orbit->radius, 0, 0));
        auto* head = comet->AddComponent<SpriteRenderer>();
        head->sprite = Sprites::Shape(ShapeKind::Circle, Color::white());
        comet->transform()->SetLocalScale({0.15f, 0.15f, 1});
        // Draws the head over its own trail.
        head->sortingOrder = 1;
        auto* trail = comet->AddComponent<TrailRenderer>();
        // At 200 degrees a second, 0.8 seconds of trail cover 160 degrees, a little under half the
        // circle, so the tail does not run into the head.
        trail->time = 0.8f;
        trail->startWidth = 0.16f;
        trail->startColor = Color(1, 0.85f, 0.4f);
        trail->endColor = Color(1, 0.4f, 0.8f, 0);

        GameObject* caption = GameObject::Create("Caption");
        caption->transform()->SetPosition({0, -0.78f, 0});
        auto* tm = caption->AddComponent<TextMesh>();
        tm->text = "mesh  sphere  particles  line  trail";
        tm->fontSize = 48;
        tm->characterSize = 0.045f;
        tm->anchor = TextAnchor::MiddleCenter;
        tm->color = Color(0.85f, 0.9f, 1);
        // Indexes 0 to 3 are the letters of "mesh"; the rest of the caption keeps the colour set
        // above, which shows that colour per character works.
        for (int i = 0; i < 4; ++i) tm->SetCharacterColor(i, Color::HSVToRGB(0.08f * static_cast<float>(i), 0.7f, 1));
    }

    // UI
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    (void)canvas;
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // The UI sizes and offsets below are in units of this 1080 by 1920 screen. A width of 1000
    // therefore leaves a margin of 40 on both sides there, and a match of 0.5 weighs width and
    // height equally on other shapes of screen.
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    Transform* root = canvasGo->transform();

    RectTransform* header = UiObject("Header", root, {0.5f, 1}, {0, -110}, {1000, 160});
    auto* hi = header->gameObject()->AddComponent<Image>();
    hi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
    // Slicing stretches the middle of the sprite and keeps its corners, so the same rounded shape
    // serves wide and narrow boxes. The sprite is white so that the image's colour alone decides
    // the tint.
    hi->type = ImageType::Sliced;
    hi->color = Color(0.2f, 0.25f, 0.35f, 0.9f);
    Label(header, "Runtime gallery", 64, Color::white());
    RectTransform* viet = UiObject("Vietnamese", root, {0.5f, 1}, {0, -250}, {1000, 90});
    Label(viet, "Tiếng Việt: <color=#FFD54A>Xin chào</color> thế giới", 48, Color(0.9f, 0.95f, 1));

    // bottom panel: a scroll view whose content is a vertical layout of widgets
    RectTransform* panel = UiObject("Panel", root, {0.5f, 0}, {0, 410}, {1000, 760});
    auto* pi = panel->gameObject()->AddComponent<Image>();
    pi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
    pi->type = ImageType::Sliced;
    pi->color = Color(0.95f, 0.95f, 0.97f, 0.95f);
    // Clips the content to the panel, since the rows are taller in total than the panel is.
    panel->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = UiObject("Content", panel, {0, 1}, {0, 0}, {0, 0});
    // Spans the panel's width and hangs from its top edge. With the pivot at the top as well, the
    // content grows downward when its height changes, and the first row stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    auto* vl = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The larger right padding of 60 keeps the rows clear of the scrollbar, which takes up the
    // strip from 14 to 38 units inside the panel's right edge.
    vl->padding = {40, 60, 30, 30};
    vl->spacing = 20;
    // Without this, spare height would be shared out among the rows; they should keep the heights
    // they ask for.
    vl->childForceExpandHeight = false;
    vl->childControlHeight = true;
    // Replaces the starting height of 1000 with what the rows need: 660 of rows, 5 gaps of 20 and
    // 60 of padding make 820. The panel is 760 high, so 60 units are left to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = panel->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    {
        // A child of the panel and not of the content, so it stays put while the rows move.
        RectTransform* bar = UiObject("Scrollbar", panel, {1, 0}, {0, 0}, {0, 0});
        bar->SetAnchors({1, 0}, {1, 1});
        bar->SetPivot({1, 0.5f});
        // Relative to the stretched anchors: 24 wide, and 60 shorter than the panel, which makes
        // 700.
        bar->SetSizeDelta({24, -60});
        bar->SetAnchoredPosition({-14, 0});
        bar->gameObject()->AddComponent<Image>()->color = Color(0.8f, 0.82f, 0.86f);
        RectTransform* area = UiObject("Sliding Area", bar, {0, 0}, {0, 0}, {0, 0});
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        RectTransform* knob = UiObject("Handle", area, {0, 0}, {0, 0}, {0, 0});
        knob->SetAnchors({0, 0}, {1, 1});
        // With a zero size delta the handle's rect is exactly its anchor box, so the scrollbar can
        // place and size it through the anchors.
        knob->SetSizeDelta({0, 0});
        auto* ki2 = knob->gameObject()->AddComponent<Image>();
        ki2->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
        ki2->type = ImageType::Sliced;
        ki2->color = Color(0.35f, 0.4f, 0.5f);
        auto* sb = bar->gameObject()->AddComponent<Scrollbar>();
        sb->handleRect = knob;
        // Puts the top of the content at the upper end of the bar, to agree with the scroll view's
        // vertical position, which counts upward from the bottom.
        sb->direction = Scrollbar::Direction::BottomToTop;
        scroll->verticalScrollbar = sb;
    }

    // Adds one row to the content; rows stack from top to bottom in the order of these calls. The
    // height goes in twice, as the rect's size and as the preferred height, because the layout
    // group controls child heights and reads the preferred one.
    auto row = [&](const std::string& name, float h) {
        RectTransform* r = UiObject(name, content, {0, 1}, {0, 0}, {100, h});
        auto* le = r->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeightValue = h;
        return r;
    };
    // button
    RectTransform* b = row("Button", 100);
    auto* bi = b->gameObject()->AddComponent<Image>();
    bi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
    bi->type = ImageType::Sliced;
    bi->color = Color(0.2f, 0.6f, 0.35f);
    auto* btn = b->gameObject()->AddComponent<Button>();
    Text* bl = Label(b, "Button: 0 clicks", 48, Color::white());
    // The listener outlives Build, so it holds a Ref and tests it before use in case the text has
    // been destroyed.
    Ref<Text> blr(bl);
    // The count is shared so that it survives Build and stays one number even if the listener is
    // copied. It goes up before it is printed, so the first click shows 1.
    auto clicks = std::make_shared<int>(0);
    btn->onClick.AddListener([blr, clicks] { if (blr) blr->text = "Button: " + std::to_string(++*clicks) + " clicks"; });

    // text entry and a drop-down side by side
    {
        RectTransform* pair = row("EntryRow", 100);
        auto* pl = pair->gameObject()->AddComponent<HorizontalLayoutGroup>();
        pl->spacing = 20;
        // Makes one of two equal boxes: both have a flexible width of 1, so the spare width of the
        // row is split evenly between them.
        auto half = [&](const std::string& name, Color c) {
            RectTransform* r = UiObject(name, pair, {0, 1}, {0, 0}, {100, 100});
            r->gameObject()->AddComponent<LayoutElement>()->flexibleWidthValue = 1;
            auto* im = r->gameObject()->AddComponent<Image>();
            im->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
            im->type = ImageType::Sliced;
            im->color = c;
            return r;
        };
        RectTransform* f = half("InputField", Color::white());
        Text* typed = Label(f, "", 40, Color(0.1f, 0.1f, 0.15f), TextAnchor::MiddleLeft);
        // Set after Label, which has just stretched the text to the full box. The text keeps clear
        // of the rounded ends.
        typed->rectTransform()->SetSizeDelta({-40, 0});
        Text* hint = Label(f, "Your name...", 40, Color(0.55f, 0.55f, 0.6f), TextAnchor::MiddleLeft);
        hint->rectTransform()->SetSizeDelta({-40, 0});
        auto* field = f->gameObject()->AddComponent<InputField>();
        field->textComponent = typed;
        // The hint lies over the same area as the typed text, with the same inset and alignment,
        // so the two line up when one takes the other's place.
        field->placeholder = hint;
        field->characterLimit = 16;

        RectTransform* dr = half("Dropdown", Color(0.85f, 0.88f, 0.95f));
        Text* cap = Label(dr, "", 40, Color(0.1f, 0.1f, 0.15f), TextAnchor::MiddleLeft);
        cap->rectTransform()->SetSizeDelta({-40, 0});
        Label(dr, "\u25BC", 36, Color(0.3f, 0.35f, 0.45f), TextAnchor::MiddleRight)->rectTransform()->SetSizeDelta({-40, 0});
        auto* dd = dr->gameObject()->AddComponent<Dropdown>();
        dd->captionText = cap;
        dd->AddOptions({"Level: Easy", "Level: Normal", "Level: Hard"});
        // Comes after the options, since index 1 refers to "Level: Normal" in that list. It sets
        // the starting choice without reporting it as a change by the user.
        dd->SetValueWithoutNotify(1);
    }

    // a horizontal list of cards that scrolls on its own
    {
        RectTransform* strip = row("CardList", 110);
        strip->gameObject()->AddComponent<Image>()->color = Color(0.86f, 0.88f, 0.93f);
        strip->gameObject()->AddComponent<RectMask2D>();
        RectTransform* cards = UiObject("Cards", strip, {0, 0}, {0, 0}, {0, 0});
        // Fixed to the strip's left edge and as high as the strip. The pivot is on the left too,
        // so the list grows to the right.
        cards->SetAnchors({0, 0}, {0, 1});
        cards->SetPivot({0, 0.5f});
        cards->SetSizeDelta({1000, 0});
        cards->SetAnchoredPosition({0, 0});
        auto* cl = cards->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // 12 above and below leave 110 - 24 = 86, the height the cards are given.
        cl->padding = {12, 12, 12, 12};
        cl->spacing = 14;
        // Cards keep their own width of 170. If the group controlled or expanded widths, they
        // could be resized to suit the row.
        cl->childControlWidth = false;
        cl->childForceExpandWidth = false;
        // Sets the list's width from its cards: 10 of 170, 9 gaps of 14 and 24 of padding make
        // 1850, far wider than the strip, so there is something to scroll.
        cards->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 1; i <= 10; ++i) {
            RectTransform* card = UiObject("Card" + std::to_string(i), cards, {0, 1}, {0, 0}, {170, 86});
            auto* ci = card->gameObject()->AddComponent<Image>();
            ci->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
            ci->type = ImageType::Sliced;
            ci->color = Color::HSVToRGB(0.07f * static_cast<float>(i), 0.45f, 0.95f);
            Label(card, "Card " + std::to_string(i), 36, Color(0.15f, 0.15f, 0.2f));
        }
        auto* cs = strip->gameObject()->AddComponent<ScrollRect>();
        cs->content = cards;
        // This list moves sideways only and the panel around it up and down only, so the two
        // scroll views work on different axes.
        cs->vertical = false;
    }

    // slider
    RectTransform* s = row("Slider", 60);
    auto* sbg = s->gameObject()->AddComponent<Image>();
    sbg->color = Color(0.75f, 0.77f, 0.82f);
    RectTransform* fill = UiObject("Fill", s, {0, 0}, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>()->color = Color(0.25f, 0.5f, 0.95f);
    RectTransform* area = UiObject("Handle Slide Area", s, {0, 0}, {0, 0}, {0, 0});
    area->SetAnchors({0, 0}, {1, 1});
    // The area covers the whole slider, so the handle's anchors inside it are fractions of the
    // slider's full width.
    area->SetSizeDelta({0, 0});
    RectTransform* handle = UiObject("Handle", area, {0, 0}, {0, 0}, {60, 0});
    handle->gameObject()->AddComponent<Image>()->sprite = Sprites::Shape(ShapeKind::Circle, Color(0.15f, 0.3f, 0.8f));
    auto* slider = s->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // The fill must be exactly its anchor box; any extra size would make the bar end past the
    // slider's value.
    fill->SetSizeDelta({0, 0});
    // Comes after both rects are assigned, so that setting the value can put the fill and the
    // handle at 60 percent.
    slider->SetValue(0.6f);

    // toggle + radial fills in a horizontal row
    RectTransform* h = row("Row", 180);
    auto* hl = h->gameObject()->AddComponent<HorizontalLayoutGroup>();
    hl->spacing = 30;
    // Keeps the tiles 180 wide, and so square, which the round fills need. Three fills, the toggle
    // and 3 gaps of 30 take 810 units.
    hl->childControlWidth = false;
    hl->childForceExpandWidth = false;
    const float fills[] = {0.25f, 0.5f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        RectTransform* f = UiObject("Fill" + std::to_string(i), h, {0, 1}, {0, 0}, {180, 180});
        auto* im = f->gameObject()->AddComponent<Image>();
        im->sprite = Sprites::Shape(ShapeKind::Circle, Color::white());
        im->type = ImageType::Filled;
        im->fillMethod = FillMethod::Radial360;
        // A fraction of a full turn: 0.25 shows 90 degrees of the disc and 0.8 shows 288.
        im->SetFillAmount(fills[i]);
        im->color = Color::HSVToRGB(0.1f + i * 0.25f, 0.7f, 0.9f);
    }
    RectTransform* tg = UiObject("Toggle", h, {0, 1}, {0, 0}, {180, 180});
    auto* tgi = tg->gameObject()->AddComponent<Image>();
    tgi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color(0.85f, 0.85f, 0.9f));
    RectTransform* check = UiObject("Checkmark", tg, {0.5f, 0.5f}, {0, 0}, {126, 126});
    check->gameObject()->AddComponent<Image>()->sprite = Sprites::Shape(ShapeKind::Star, Color(0.95f, 0.7f, 0.1f));
    auto* toggle = tg->gameObject()->AddComponent<Toggle>();
    // The toggle shows and hides the star alone; the tile behind it stays visible in both states
    // and remains the area to tap.
    toggle->graphic = check->gameObject()->GetComponent<Image>();

    // text styles (below the fold: the panel scrolls to them)
    RectTransform* t = row("TextRow", 110);
    // One string mixes a larger size, digits set at a fixed width of 40 and a named colour, so a
    // tag that fails to parse shows up as plain text.
    Text* styled = Label(t, "<size=56>Big</size> small <mspace=40>0123</mspace> <color=red>red</color>", 40, Color(0.15f, 0.15f, 0.2f));
    styled->gameObject()->AddComponent<Outline>()->effectColor = Color(1, 1, 1, 0.8f);

    // joystick
    RectTransform* j = UiObject("Joystick", root, {0, 0}, {860, 1110}, {200, 200});
    auto* ji = j->gameObject()->AddComponent<Image>();
    ji->sprite = Sprites::Shape(ShapeKind::Ring, Color(1, 1, 1, 0.6f));
    RectTransform* knob = UiObject("Knob", j, {0.5f, 0.5f}, {30, 25}, {90, 90});
    auto* ki = knob->gameObject()->AddComponent<Image>();
    ki->sprite = Sprites::Shape(ShapeKind::Circle, Color(1, 1, 1, 0.85f));
    // Lets a press on the knob reach the ring beneath, whose object carries the Joystick.
    ki->raycastTarget = false;
    auto* joy = j->gameObject()->AddComponent<Joystick>();
    joy->handle = knob;
}
}  // namespace

// The Has checks keep a scene already registered under the same name and make a repeated call add
// no second entry. Registering only stores the builder; nothing is created here.
void RegisterGallery() {
    EventSystem::Install();
    KeyHelp::Install();
    if (!SceneRegistry::Has("RuntimeGallery")) SceneRegistry::Register("RuntimeGallery", Build);
#ifdef GH_DEVELOPMENT_BUILD
    // The lambda adapts a builder without parameters to the signature the registry calls.
    if (!SceneRegistry::Has("Depth3D")) SceneRegistry::Register("Depth3D", [](Scene&) { BuildDepthScene(); });
    if (!SceneRegistry::Has("SeatDuel")) SceneRegistry::Register("SeatDuel", [](Scene&) { BuildSeatDuelScene(); });
#endif
}

}  // namespace engine
