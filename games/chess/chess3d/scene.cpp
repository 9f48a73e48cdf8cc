/*
 * Registers builder functions for the piece, hint and spark templates and for the scene itself,
 * each under a name. The scene builder asks for the templates by those same names and hands them
 * to the level manager, so a name must change in both places. The board lies in the x-y plane
 * around the origin and the camera looks along +z, so a smaller z is nearer to the viewer. Sorting
 * orders rise from the backdrop at -2 through squares at 0, marks at 1, pieces at 2 and signs at 3
 * to the spark at 5.
 */
#include "games/chess/chess3d/scene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/effects/TextMesh.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/chess/chess3d/Chess3DLevelManager.h"
#include "games/chess/chess3d/PieceMeshes.h"
#include "games/chess/chess3d/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Chess3D {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// kBoardHalf is half the board's side, so the full side is shared among 8 squares. Colliders use
// the same size and therefore tile the board without gaps.
constexpr float kCell = 2 * SV::kBoardHalf / 8;
// Meshes stand along +y: turned so they stand towards the camera, which looks along +z.
const Quaternion kStand = Quaternion::Euler(-90, 0, 0);

engine::MeshRenderer* AddMesh(engine::GameObject* go, const engine::MeshPtr& mesh, Color color, int order, bool lit = true) {
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* mr = go->AddComponent<engine::MeshRenderer>();
    mr->sharedMaterial = engine::Material::Create(color, lit);
    mr->sortingOrder = order;
    return mr;
}

// With a null parent the local position is also the world position, as for the backdrop, frame and
// squares.
engine::GameObject* Cube(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, Color c, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    AddMesh(go, engine::PrimitiveMesh(engine::PrimitiveType::Cube), c, order);
    return go;
}

// A piece view: a cell-sized collider in the board plane with the lit piece standing on it.
engine::GameObject* BuildPieceView(PSide side, PType type) {
    const std::string name = std::string(SideName(side)) + " " + TypeName(type);
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetTag("ChessPiece");
    root->SetLayer(side == PSide::Blue ? Chess3DLevelManager::kBlueLayer : Chess3DLevelManager::kRedLayer);
    // The collider sits on the root, not on the model, so the model's turn and scale leave it
    // exactly one cell wide.
    root->AddComponent<engine::BoxCollider2D>()->SetSize({kCell, kCell});
    root->AddComponent<PositionInformation>();
    engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
    // a knight looks across the board at the other side
    const float facing = side == PSide::Blue ? 0 : 180;
    // The right-hand turn applies first: the piece spins about its own upright axis and is then
    // stood up towards the camera. In the other order Red's 180 degrees would point its pieces
    // away from the camera.
    model->transform()->SetLocalRotation(kStand * Quaternion::Euler(0, facing, 0));
    model->transform()->SetLocalScale(Vector3::one() * SV::kPieceScale);
    AddMesh(model, PieceMeshes::Of(type), side == PSide::Blue ? SV::kBluePiece : SV::kRedPiece, 2);
    // its sign on top, so the type reads from above as well as from its turned shape
    static const char* kGlyphs[6] = {"\u265A", "\u265B", "\u265C", "\u265D", "\u265E", "\u265F"};
    // Indexed by PType, like the glyphs, so both tables must follow the enum's order from King = 0
    // to Pawn = 5.
    static const float kHeights[6] = {1.7f, 1.45f, 1.15f, 1.32f, 1.05f, 0.98f};
    engine::GameObject* sign = engine::GameObject::Create("Sign", root->transform());
    // Negative z lifts the sign towards the camera, and the extra 0.02 keeps it clear of the
    // height given for the type. At a piece scale of 1 a king's sign would sit at z = -1.72.
    sign->transform()->SetLocalPosition({0, 0, -kHeights[static_cast<int>(type)] * SV::kPieceScale - 0.02f});
    // each side reads its own signs upright
    if (side == PSide::Red) SceneKit::FaceTop(sign->transform());
    auto* glyph = sign->AddComponent<engine::TextMesh>();
    glyph->text = kGlyphs[static_cast<int>(type)];
    glyph->fontSize = 64;
    glyph->characterSize = SV::kSignSize;
    glyph->anchor = engine::TextAnchor::MiddleCenter;
    glyph->color = side == PSide::Blue ? SV::kBlueSign : SV::kRedSign;
    glyph->sortingOrder = 3;
    if (type == PType::King) {
        engine::GameObject* ring = engine::GameObject::Create("CheckRing", root->transform());
        // The squares' top faces lie at z = 0, so the ring floats just above them. It is also a
        // little nearer than the hint marks at -0.02, so the two never share a depth.
        ring->transform()->SetLocalPosition({0, 0, -0.03f});
        ring->transform()->SetLocalRotation(kStand);
        ring->transform()->SetLocalScale(Vector3::one() * SV::kCheckRingSize);
        // The ring starts with alpha 0 and stays unseen until its alpha is raised. It is unlit, so
        // the scene's light does not shade it.
        AddMesh(ring, PieceMeshes::Ring(), Color(1, 1, 1, 0), 1, false);
        ring->AddComponent<CheckAnimator>();
    }
    return root;
}

// The size scales only the visible mark. The collider on the root still covers a whole cell, so a
// small mark can be hit anywhere on its square.
engine::GameObject* BuildHint(const std::string& name, const engine::MeshPtr& mesh, Color color, float size) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetTag("ChessHint");
    root->SetLayer(Chess3DLevelManager::kHintLayer);
    root->AddComponent<engine::BoxCollider2D>()->SetSize({kCell, kCell});
    root->AddComponent<PositionInformation>();
    engine::GameObject* mark = engine::GameObject::Create("Mark", root->transform());
    mark->transform()->SetLocalPosition({0, 0, -0.02f});
    mark->transform()->SetLocalRotation(kStand);
    mark->transform()->SetLocalScale(Vector3::one() * size);
    AddMesh(mark, mesh, color, 1, false);
    return root;
}

engine::GameObject* BuildSpark() {
    engine::GameObject* go = engine::GameObject::Create("Spark");
    go->transform()->SetPosition({0, 0, -1});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    engine::ShapeSpec s;
    s.kind = engine::ShapeKind::Star;
    s.sides = 8;
    s.color = Color(1, 0.9f, 0.4f, 1);
    s.unitsHigh = 2.2f;
    sr->sprite = engine::Sprites::Shape(s, "Chess3D/Spark");
    sr->sortingOrder = 5;
    go->AddComponent<CommonEffectee>();
    return go;
}

const char* TemplatePath(PSide side, PType type) {
    static std::string paths[2][6];
    // Each path is filled on first use and not changed afterwards, so the returned pointer stays
    // valid after the call. Red's pawn, for example, uses paths[1][5].
    std::string& p = paths[static_cast<int>(side)][static_cast<int>(type)];
    if (p.empty()) p = std::string("Chess3D/") + SideName(side) + " " + TypeName(type);
    return p.c_str();
}

void BuildChess3DScene(engine::Scene&) {
    SceneKit::MainCamera3D({.position = {0, 0, -SV::kCameraDistance}, .fieldOfView = SV::kFieldOfView, .farClipPlane = 200});
    engine::GameObject* light = engine::GameObject::Create("Light");
    light->transform()->SetRotation(Quaternion::Euler(30, 35, 0));
    light->AddComponent<engine::Light>();

    // backdrop, frame and squares
    engine::GameObject* backdrop = Cube("Background", nullptr, {0, 0, 3}, {120, 200, 0.1f}, Color::white(), -2);
    // The extra 1.2 leaves a rim of 0.6 on each side. The frame's front face is at z = 0.2,
    // exactly where the backs of the squares end.
    Cube("Frame", nullptr, {0, 0, 0.5f}, {2 * SV::kBoardHalf + 1.2f, 2 * SV::kBoardHalf + 1.2f, 0.6f}, SV::kFrame, -1);
    // The 3.5 centres the grid on the origin: column 0 lies 3.5 cells to the left and column 7
    // lies 3.5 cells to the right. Square (0, 0) has an even sum and is dark.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            Cube("Square", nullptr, {(static_cast<float>(x) - 3.5f) * kCell, (static_cast<float>(y) - 3.5f) * kCell, 0.1f},
                 {kCell, kCell, 0.2f}, (x + y) % 2 == 0 ? SV::kDarkSquare : SV::kLightSquare, 0);

    engine::GameObject* canvas = SceneKit::GameCanvas({.nextGameY = 820});
    WidgetScene::AddPlayersTurn(canvas->transform());

    engine::GameObject* fxGo = engine::GameObject::Create("Effects");
    auto* fx = fxGo->AddComponent<CommonEffectRandomizer>();
    fx->effects.push_back(engine::Templates::Get("Chess3D/Spark"));

    engine::GameObject* managerGo = engine::GameObject::Create("Chess3DLevelManager");
    // The two markers are the outer corners of the playing area, not the centres of the corner
    // squares, so they lie 8 cells apart along each axis.
    engine::GameObject::Create("TopLeft", managerGo->transform())->transform()->SetPosition({-SV::kBoardHalf, SV::kBoardHalf, 0});
    engine::GameObject::Create("BottomRight", managerGo->transform())->transform()->SetPosition({SV::kBoardHalf, -SV::kBoardHalf, 0});
    auto* source = managerGo->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load(SV::kMoveSoundPath));
    auto* manager = managerGo->AddComponent<Chess3DLevelManager>();
    // Both lists are filled in step, Blue's six types before Red's, so an entry's index is side *
    // 6 + type. Red's rook is 1 * 6 + 2 = 8.
    for (PSide side : {PSide::Blue, PSide::Red})
        for (int t = 0; t < 6; ++t) {
            const auto type = static_cast<PType>(t);
            manager->pieces.push_back(engine::Templates::Get(TemplatePath(side, type)));
            manager->pieceNames.push_back(std::string(SideName(side)) + " " + TypeName(type));
        }
    manager->redHint = engine::Templates::Get("Chess3D/redHint");
    manager->blueHint = engine::Templates::Get("Chess3D/blueHint");
    manager->takeHint = engine::Templates::Get("Chess3D/takeHint");
    manager->background = backdrop->GetComponent<engine::MeshRenderer>();
    // The backdrop was created white; it takes Blue's colour here because Blue moves first.
    manager->background->SetColor(manager->blueBackground);
    // Both sides share one queen mesh, since a piece's colour comes from its material.
    manager->queenBlue = PieceMeshes::Of(PType::Queen);
    manager->queenRed = PieceMeshes::Of(PType::Queen);
}

}  // namespace

void RegisterChess3D() {
    for (PSide side : {PSide::Blue, PSide::Red})
        for (int t = 0; t < 6; ++t) {
            const auto type = static_cast<PType>(t);
            // The side and type are captured by value because the builder can run long after these
            // loop variables are gone.
            engine::Templates::Register(TemplatePath(side, type), [side, type] { return BuildPieceView(side, type); });
        }
    engine::Templates::Register("Chess3D/blueHint", [] { return BuildHint("blueHint", PieceMeshes::Disc(), SV::kBlueHint, SV::kHintSize); });
    engine::Templates::Register("Chess3D/redHint", [] { return BuildHint("redHint", PieceMeshes::Disc(), SV::kRedHint, SV::kHintSize); });
    engine::Templates::Register("Chess3D/takeHint", [] { return BuildHint("takeHint", PieceMeshes::Ring(), SV::kTakeHint, SV::kTakeHintSize); });
    engine::Templates::Register("Chess3D/Spark", BuildSpark);
    engine::SceneRegistry::Register(SV::kSceneName, BuildChess3DScene);
}

}  // namespace MultiplayerGames::Chess3D
