/*
 * Builds the tic-tac-toe scene in code: camera, canvas, nine field buttons, home button and the
 * settings panel, all under one stretched root. That root carries both the controller and the
 * settings component. The controller is added first, because its fields supply the starting state
 * of the toggles, the slider and their visibility. The widgets are then handed to the settings
 * component, and the listeners are connected last. From then on a field tap goes straight to the
 * controller, while panel events go to the settings component.
 */
#include "games/board/tic_tac_toe_minimax/scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/board/tic_tac_toe_minimax/SceneValues.h"
#include "games/board/tic_tac_toe_minimax/TicTacToeController.h"
#include "games/board/tic_tac_toe_minimax/TicTacToeSettings.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"

namespace MultiplayerGames::TicTacToeMinimax {

namespace {

namespace SV = SceneValues;
using engine::Color;
using engine::Vector2;

// Returns the text component rather than its rectangle, so callers can store it, realign it or
// reach its game object to hide it.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 size, Vector2 pos, int font, Color color) {
    engine::RectTransform* rt = UiBuild::Child(name, parent, anchor, size, pos);
    return UiBuild::AddText(rt, text, font, color);
}

// A labelled check box: the box toggles its check mark.
engine::Toggle* AddToggle(engine::Transform* panel, const std::string& name, const std::string& text, float y, bool on) {
    // The x of 60 + 320 is a 60 pixel margin plus half of the 640 width, which puts the left edge
    // of the label 60 pixels inside the panel. The box further down is placed at x 760, to the
    // right of the label's end at 700.
    engine::Text* t = Label(panel, name + "Label", text, {0, 0.5f}, {640, SV::kToggleSize}, {60 + 320, y},
                            SV::kPanelFont, SV::kTextColor);
    t->alignment = engine::TextAnchor::MiddleLeft;
    engine::RectTransform* box =
        UiBuild::Child(name, panel, {0, 0.5f}, {SV::kToggleSize, SV::kToggleSize}, {760, y});
    // The box, not the label, is the tap target: it is the image marked for raycasts and the
    // object that carries the Toggle.
    UiBuild::AddImage(box, UiBuild::Plate(SV::kToggleOff, {SV::kToggleSize, SV::kToggleSize}))->raycastTarget = true;
    engine::RectTransform* check = UiBuild::Child("Checkmark", box, {0.5f, 0.5f}, {SV::kToggleSize * 0.6f, SV::kToggleSize * 0.6f});
    auto* mark = UiBuild::AddImage(check, UiBuild::Plate(SV::kToggleOn, {SV::kToggleSize, SV::kToggleSize}, "", Color(0, 0, 0, 0)));
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    // The toggle works with two images: the box as its target graphic and the smaller mark as the
    // graphic that stands for the on state.
    toggle->targetGraphic = box->gameObject()->GetComponent<engine::Image>();
    toggle->graphic = mark;
    // The starting state is set silently, since it comes from the controller and must not be
    // reported back as a change by the user.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

// Plate and image are both white, and the fill goes into the button's normal colour instead. Code
// that wants to recolour such a button has to go through its colours, not through the picture.
engine::Button* AddTextButton(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 anchor,
                              Vector2 size, Vector2 pos, Color fill, int font) {
    engine::RectTransform* rt = UiBuild::Child(name, parent, anchor, size, pos);
    UiBuild::AddImage(rt, UiBuild::Plate(Color::white(), size))->color = Color::white();
    engine::Button* b = UiBuild::AddButton(rt, nullptr);
    b->colors.normalColor = fill;
    b->SetInteractable(true);
    UiBuild::AddText(UiBuild::Stretch("Text", rt), text, font, SV::kTextColor);
    return b;
}

// The order of the steps matters. The controller must exist before the fields and toggles that
// refer to it, and every widget must have been created before the listeners at the end capture it.
void BuildTicTacToeMinimaxScene(engine::Scene&) {
    SceneKit::MainCamera2D({.background = SV::kBackground});

    engine::GameObject* canvas = SceneKit::GameCanvas();
    engine::RectTransform* root = UiBuild::Stretch("TicTacToeMinimax", canvas->transform());
    auto* controller = root->gameObject()->AddComponent<TicTacToeController>();

    // the board
    for (int i = 0; i < 9; ++i) {
        // Fields are numbered row by row from the top left. Field 5 gives row 1 and column 2, so
        // it sits one step right of the centre at height kBoardY; field 0 sits one step left and
        // one step up. Subtracting the row from 1 is what makes later rows go down, as y grows
        // upwards.
        const int row = i / 3, column = i % 3;
        const float step = SV::kFieldSize + SV::kFieldGap;
        const Vector2 pos{(static_cast<float>(column) - 1) * step, SV::kBoardY + (1 - static_cast<float>(row)) * step};
        engine::RectTransform* rt = UiBuild::Child("Field" + std::to_string(i), root, {0.5f, 0.5f},
                                                   {SV::kFieldSize, SV::kFieldSize}, pos);
        UiBuild::AddImage(rt, UiBuild::Plate(SV::kFieldColor, {SV::kFieldSize, SV::kFieldSize}, "", Color(0, 0, 0, 0)));
        // The listener keeps references to the controller and to the button itself and tests both
        // before use, so a tap does nothing once either is gone. The button passes itself along,
        // which lets one handler serve all nine fields.
        engine::Ref<TicTacToeController> ref(controller);
        engine::Button* button = UiBuild::AddButton(rt, nullptr);
        engine::Ref<engine::Button> self(button);
        button->onClick.AddListener([ref, self] {
            if (ref && self) ref->OnButtonClick(self.get());
        });
        // children: the mark, the depth label, the score label
        UiBuild::AddText(UiBuild::Stretch("Mark", rt), "", SV::kMarkFont, Color::white());
        // The depth label hangs 34 pixels below the field's top edge and the score label stands 34
        // above its bottom edge, leaving the middle to the mark. Both start hidden.
        engine::Text* depth = Label(rt, "Depth", "", {0.5f, 1}, {SV::kFieldSize, 50}, {0, -34}, SV::kDepthFont, SV::kDepthColor);
        depth->gameObject()->SetActive(false);
        engine::Text* score = Label(rt, "Score", "", {0.5f, 0}, {SV::kFieldSize, 50}, {0, 34}, SV::kScoreFont, SV::kScoreColor);
        score->gameObject()->SetActive(false);
        // Buttons are appended in loop order, so a button's place in the list is row * 3 + column.
        // Changing the loop order would change which square an index means.
        controller->buttons.push_back(button);
    }

    // the way back to the hub
    engine::RectTransform* home = UiBuild::Child("HomeButton", root, {0, 1}, {SV::kHomeSize, SV::kHomeSize},
                                                 {SV::kHomeSize * 0.75f, -SV::kHomeSize * 0.75f});
    UiBuild::AddImage(home, UiBuild::Plate(Color(0.95f, 0.95f, 0.97f, 1), {SV::kHomeSize, SV::kHomeSize}, "HOME"));
    UiBuild::AddButton(home, nullptr);
    home->gameObject()->AddComponent<GoHomeButton>();

    // Sits on the same object as the controller and outside the panel, so folding or hiding the
    // panel does not touch the component that has to bring it back.
    auto* settings = root->gameObject()->AddComponent<TicTacToeSettings>();
    settings->ticTacToeController = controller;
    settings->canvasRect = root;
    settings->gameOverText =
        Label(root, "GameOverText", "", {0.5f, 0.5f}, {900, 110}, {0, SV::kResultY}, SV::kResultFont, SV::kTextColor);

    // the panel folds towards its left edge
    engine::RectTransform* panel = UiBuild::Child("SettingsPanel", root, {0.5f, 0.5f}, SV::kPanelSize,
                                                  {-SV::kPanelSize.x / 2, SV::kPanelY});
    // With the pivot on the left edge, a change of the x scale keeps that edge in place and moves
    // only the right one.
    panel->SetPivot({0, 0.5f});
    // The position now refers to the left edge. Half the width to the left of the centre keeps the
    // open panel centred: a panel 1000 wide would span -500 to 500.
    panel->SetAnchoredPosition({-SV::kPanelSize.x / 2, SV::kPanelY});
    UiBuild::AddImage(panel, UiBuild::Plate(SV::kPanelColor, SV::kPanelSize, "", Color(0, 0, 0, 0)))->raycastTarget = true;
    settings->settingsPanel = panel;

    // Children are anchored at half height, so y is measured from the panel's middle. The first
    // row lies 70 below the upper edge, and each further row is a multiple of kRowStep lower.
    const float top = SV::kPanelSize.y / 2 - 70;
    engine::Toggle* p1 = AddToggle(panel, "P1AiToggle", "Player 1 (X): computer", top, controller->p1Ai);
    engine::Toggle* p2 = AddToggle(panel, "P2AiToggle", "Player 2 (O): computer", top - SV::kRowStep, controller->p2Ai);
    settings->p1AiToggle = p1;
    settings->p2AiToggle = p2;
    settings->p1WinsText = Label(panel, "P1Wins", "wins 0", {0, 0.5f}, {140, 60}, {900, top}, 36, SV::kTextColor);
    settings->p2WinsText = Label(panel, "P2Wins", "wins 0", {0, 0.5f}, {140, 60}, {900, top - SV::kRowStep}, 36, SV::kTextColor);

    // Stretched over the whole panel, so its rows can use the same top and x values as the rows
    // placed directly on the panel. Grouping them lets the computer-only options be hidden with
    // one call.
    engine::RectTransform* ai = UiBuild::Stretch("SettingsAiPanel", panel);
    settings->settingsAiPanel = ai->gameObject();
    engine::Toggle* shortcuts = AddToggle(ai, "ShortcutsToggle", "Shortcuts", top - 2 * SV::kRowStep, controller->useShortcuts);
    engine::Toggle* visualize = AddToggle(ai, "VisualizeToggle", "Show the search", top - 3 * SV::kRowStep, controller->visualizeAI);
    // The first text comes from the same formatter the settings class offers, so it already
    // matches the slider's starting value.
    settings->speedSliderText = Label(ai, "SpeedText", TicTacToeSettings::StepDurationText(controller->algorithmStepDuration),
                                      {0, 0.5f}, {800, 60}, {60 + 400, top - 4 * SV::kRowStep}, 40, SV::kTextColor);
    settings->speedSliderText->alignment = engine::TextAnchor::MiddleLeft;
    engine::RectTransform* s = UiBuild::Child("SpeedSlider", ai, {0, 0.5f}, {800, 50}, {60 + 400, top - 4.8f * SV::kRowStep});
    UiBuild::AddImage(s, nullptr, Color(0.75f, 0.77f, 0.82f, 1))->raycastTarget = true;
    engine::RectTransform* fill = UiBuild::Child("Fill", s, {0, 0}, {0, 0});
    UiBuild::AddImage(fill, nullptr, SV::kToggleOn);
    engine::RectTransform* area = UiBuild::Stretch("Handle Slide Area", s);
    engine::RectTransform* handle = UiBuild::Child("Handle", area, {0, 0}, {60, 0});
    UiBuild::AddImage(handle, engine::Sprites::Shape(engine::ShapeKind::Circle, Color::white()));
    auto* slider = s->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // The range is set before the value, so the value is placed on the scale from 0 to
    // kMaxStepDuration. It is set without notification because it is the controller's own value.
    slider->SetMinValue(0);
    slider->SetMaxValue(SV::kMaxStepDuration);
    slider->SetValueWithoutNotify(controller->algorithmStepDuration);
    settings->speedSlider = slider;
    // The step duration matters only while the search is shown, so slider and caption start out
    // visible or hidden together with that option.
    s->gameObject()->SetActive(controller->visualizeAI);
    settings->speedSliderText->gameObject()->SetActive(controller->visualizeAI);

    engine::Button* start = AddTextButton(panel, "StartButton", "START", {0, 0.5f}, SV::kStartSize,
                                          {SV::kPanelSize.x / 2, -SV::kPanelSize.y / 2 + 90}, Color(0, 0.3f, 0.1f, 1), 56);
    settings->startButton = start;
    engine::Button* hide = AddTextButton(panel, "HideButton", "<<", {1, 0.5f}, SV::kSmallButton,
                                         {-SV::kSmallButton.x / 2 - 20, -SV::kPanelSize.y / 2 + 90},
                                         Color(0.3f, 0.34f, 0.46f, 1), 44);
    settings->hideButton = hide;
    // A child of the root rather than of the panel: it must stay visible and tappable when the
    // panel is folded away. It starts hidden because the panel starts open.
    engine::Button* show = AddTextButton(root, "ShowButton", ">>", {0, 0.5f}, SV::kSmallButton,
                                         {SV::kSmallButton.x / 2 + 40, SV::kPanelY}, Color(0.3f, 0.34f, 0.46f, 1), 44);
    show->gameObject()->SetActive(false);
    settings->showButton = show;

    // One reference is copied into every listener and tested on each event, so widgets that
    // outlive the settings component do no harm.
    engine::Ref<TicTacToeSettings> ref(settings);
    p1->onValueChanged.AddListener([ref](bool on) { if (ref) ref->OnP1AiToggled(on); });
    p2->onValueChanged.AddListener([ref](bool on) { if (ref) ref->OnP2AiToggled(on); });
    shortcuts->onValueChanged.AddListener([ref](bool on) { if (ref) ref->OnShortcutsToggled(on); });
    visualize->onValueChanged.AddListener([ref](bool on) { if (ref) ref->OnVisualizeToggled(on); });
    slider->onValueChanged.AddListener([ref](float v) { if (ref) ref->OnSpeedChanged(v); });
    start->onClick.AddListener([ref] { if (ref) ref->OnStartClicked(); });
    hide->onClick.AddListener([ref] { if (ref) ref->OnHideClicked(); });
    show->onClick.AddListener([ref] { if (ref) ref->OnShowClicked(); });
    // The search options show when at least one side is played by the computer; with two people
    // they have nothing to act on.
    ai->gameObject()->SetActive(controller->p1Ai || controller->p2Ai);
}

}  // namespace

// The builder is local to this source, so the scene can be reached only by its registered name.
// Nothing is built until the registry runs it.
void RegisterTicTacToeMinimax() { engine::SceneRegistry::Register(SV::kSceneName, BuildTicTacToeMinimaxScene); }

}  // namespace MultiplayerGames::TicTacToeMinimax
