#include "engine/gallery/Gallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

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
    t->raycastTarget = false;
    return t;
}

void Build(Scene&) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color(0.12f, 0.14f, 0.2f);

    // world sprites: the shape library
    const ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::Ring, ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Triangle,
                               ShapeKind::Polygon, ShapeKind::Star, ShapeKind::Arrow, ShapeKind::Heart, ShapeKind::Capsule};
    for (int i = 0; i < 10; ++i) {
        GameObject* g = GameObject::Create("Shape" + std::to_string(i));
        g->transform()->SetPosition({-2.2f + (i % 5) * 1.1f, 3.0f - (i / 5) * 1.1f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        ShapeSpec s;
        s.kind = kinds[i];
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
        card->transform()->SetEulerAngles({0, 60, 0});
        auto* cr = card->AddComponent<SpriteRenderer>();
        ShapeSpec cs;
        cs.kind = ShapeKind::RoundedRectangle;
        cs.color = Color(0.3f, 0.5f, 0.9f);
        cs.label = "A";
        cs.aspect = 0.7f;
        cr->sprite = Sprites::Shape(cs);
    }

    // UI
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    (void)canvas;
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    Transform* root = canvasGo->transform();

    RectTransform* header = UiObject("Header", root, {0.5f, 1}, {0, -110}, {1000, 160});
    auto* hi = header->gameObject()->AddComponent<Image>();
    hi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
    hi->type = ImageType::Sliced;
    hi->color = Color(0.2f, 0.25f, 0.35f, 0.9f);
    Label(header, "Runtime gallery", 64, Color::white());
    RectTransform* viet = UiObject("Vietnamese", root, {0.5f, 1}, {0, -250}, {1000, 90});
    Label(viet, "Tiếng Việt: <color=#FFD54A>Xin chào</color> thế giới", 48, Color(0.9f, 0.95f, 1));

    // bottom panel with a vertical layout of widgets
    RectTransform* panel = UiObject("Panel", root, {0.5f, 0}, {0, 520}, {1000, 860});
    auto* pi = panel->gameObject()->AddComponent<Image>();
    pi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
    pi->type = ImageType::Sliced;
    pi->color = Color(0.95f, 0.95f, 0.97f, 0.95f);
    auto* vl = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    vl->padding = {40, 40, 40, 40};
    vl->spacing = 30;
    vl->childForceExpandHeight = false;
    vl->childControlHeight = true;

    auto row = [&](const std::string& name, float h) {
        RectTransform* r = UiObject(name, panel, {0, 1}, {0, 0}, {100, h});
        auto* le = r->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeightValue = h;
        return r;
    };
    // button
    RectTransform* b = row("Button", 130);
    auto* bi = b->gameObject()->AddComponent<Image>();
    bi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color::white());
    bi->type = ImageType::Sliced;
    bi->color = Color(0.2f, 0.6f, 0.35f);
    auto* btn = b->gameObject()->AddComponent<Button>();
    Text* bl = Label(b, "Button: 0 clicks", 48, Color::white());
    Ref<Text> blr(bl);
    auto clicks = std::make_shared<int>(0);
    btn->onClick.AddListener([blr, clicks] { if (blr) blr->text = "Button: " + std::to_string(++*clicks) + " clicks"; });

    // slider
    RectTransform* s = row("Slider", 70);
    auto* sbg = s->gameObject()->AddComponent<Image>();
    sbg->color = Color(0.75f, 0.77f, 0.82f);
    RectTransform* fill = UiObject("Fill", s, {0, 0}, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>()->color = Color(0.25f, 0.5f, 0.95f);
    RectTransform* area = UiObject("Handle Slide Area", s, {0, 0}, {0, 0}, {0, 0});
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    RectTransform* handle = UiObject("Handle", area, {0, 0}, {0, 0}, {70, 0});
    handle->gameObject()->AddComponent<Image>()->sprite = Sprites::Shape(ShapeKind::Circle, Color(0.15f, 0.3f, 0.8f));
    auto* slider = s->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    fill->SetSizeDelta({0, 0});
    slider->SetValue(0.6f);

    // toggle + radial fills in a horizontal row
    RectTransform* h = row("Row", 200);
    auto* hl = h->gameObject()->AddComponent<HorizontalLayoutGroup>();
    hl->spacing = 30;
    hl->childControlWidth = false;
    hl->childForceExpandWidth = false;
    const float fills[] = {0.25f, 0.5f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        RectTransform* f = UiObject("Fill" + std::to_string(i), h, {0, 1}, {0, 0}, {200, 200});
        auto* im = f->gameObject()->AddComponent<Image>();
        im->sprite = Sprites::Shape(ShapeKind::Circle, Color::white());
        im->type = ImageType::Filled;
        im->fillMethod = FillMethod::Radial360;
        im->SetFillAmount(fills[i]);
        im->color = Color::HSVToRGB(0.1f + i * 0.25f, 0.7f, 0.9f);
    }
    RectTransform* tg = UiObject("Toggle", h, {0, 1}, {0, 0}, {200, 200});
    auto* tgi = tg->gameObject()->AddComponent<Image>();
    tgi->sprite = Sprites::Shape(ShapeKind::RoundedRectangle, Color(0.85f, 0.85f, 0.9f));
    RectTransform* check = UiObject("Checkmark", tg, {0.5f, 0.5f}, {0, 0}, {140, 140});
    check->gameObject()->AddComponent<Image>()->sprite = Sprites::Shape(ShapeKind::Star, Color(0.95f, 0.7f, 0.1f));
    auto* toggle = tg->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check->gameObject()->GetComponent<Image>();

    // text styles
    RectTransform* t = row("TextRow", 120);
    Text* styled = Label(t, "<size=56>Big</size> small <mspace=40>0123</mspace> <color=red>red</color>", 40, Color(0.15f, 0.15f, 0.2f));
    styled->gameObject()->AddComponent<Outline>()->effectColor = Color(1, 1, 1, 0.8f);

    // joystick
    RectTransform* j = UiObject("Joystick", root, {0, 0}, {860, 1110}, {200, 200});
    auto* ji = j->gameObject()->AddComponent<Image>();
    ji->sprite = Sprites::Shape(ShapeKind::Ring, Color(1, 1, 1, 0.6f));
    RectTransform* knob = UiObject("Knob", j, {0.5f, 0.5f}, {30, 25}, {90, 90});
    auto* ki = knob->gameObject()->AddComponent<Image>();
    ki->sprite = Sprites::Shape(ShapeKind::Circle, Color(1, 1, 1, 0.85f));
    ki->raycastTarget = false;
    auto* joy = j->gameObject()->AddComponent<Joystick>();
    joy->handle = knob;
}
}  // namespace

void RegisterGallery() {
    EventSystem::Install();
    if (!SceneRegistry::Has("RuntimeGallery")) SceneRegistry::Register("RuntimeGallery", Build);
}

}  // namespace engine
