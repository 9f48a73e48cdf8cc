/*
 * Fills the program's registries at start-up: one call per module, made in a fixed order, with
 * nothing returned. Engine hooks come first, then the home screen, the framework and hub services,
 * the games, the developer scenes of a development build, and last the physics and the reset
 * hooks. The program's main runs it once, after the settings and stored preferences are open and
 * before the SDK starts, the world is reset and the first scene loads. The catalogue check, the
 * scene list and the check of a scene named on the command line all come later and work from what
 * was registered here.
 */
#include "app/Modules.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/gallery/Gallery.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyHelp.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/physicsui/PointerRaycasters.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/settings/AudioAgent.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "games/action/bomb_battle/scene.h"
#include "games/action/tank_battle/scene.h"
#include "games/action/ghost_attack/scene.h"
#include "games/reflex/lumberjack/scene.h"
#include "games/reflex/math_quiz/scene.h"
#include "games/reflex/piggy_fight/scene.h"
#include "games/reflex/pull_the_rope/scene.h"
#include "games/reflex/rock_paper_scissors/scene.h"
#include "games/reflex/card_harmony/scene.h"
#include "games/action/duel/scene.h"
#include "games/action/crown_run/scene.h"
#include "games/reflex/spin_war/scene.h"
#include "games/action/traffic/scene.h"
#include "games/action/asteroids/scene.h"
#include "games/action/frogs_and_flies/scene.h"
#include "games/action/fishing/scene.h"
#include "games/action/frogs_fight/scene.h"
#include "games/action/ship_battle/scene.h"
#include "games/action/zombies/scene.h"
#include "games/action/traffic_jam/scene.h"
#include "games/action/escape/scene.h"
#include "games/action/jetpack/scene.h"
#include "games/action/red_light_green_light/scene.h"
#include "games/action/knife_thrower/scene.h"
#include "games/action/ninja_run/scene.h"
#include "games/action/snake/scene.h"
#include "games/arcade/battle_sea/scene.h"
#include "games/arcade/battle_sea2/scene.h"
#include "games/arcade/basketball/scene.h"
#include "games/arcade/catch_chicken/scene.h"
#include "games/arcade/disc_war/scene.h"
#include "games/arcade/hand_slap/scene.h"
#include "games/arcade/ridozir/scene.h"
#include "games/arcade/rodar_aroz/scene.h"
#include "games/arcade/varur_erar/scene.h"
#include "games/arcade/zarozer_urad/scene.h"
#include "games/board/checkers/scene.h"
#include "games/board/color_pawn/scene.h"
#include "services/ads/AdsValtor.h"
#include "games/board/connect_four/scene.h"
#include "games/board/hare_and_hounds/scene.h"
#include "games/board/orbito/scene.h"
#include "games/board/nine_mens_morris/scene.h"
#include "games/board/dice_sea_battle/scene.h"
#include "games/board/reversi/scene.h"
#include "games/board/snake_and_ladder/scene.h"
#include "games/board/snake_and_ladder_3d/scene.h"
#include "games/board/tic_tac_toe_minimax/scene.h"
#include "games/board/yacht_dice/scene.h"
#include "games/board/tic_tac_stack/scene.h"
#include "games/chess/chess3d/scene.h"
#include "games/online/ludo/scene.h"
#include "games/sports/air_hockey/scene.h"
#include "games/sports/archery/scene.h"
#include "games/sports/basketball_3d/scene.h"
#include "games/sports/bowling/scene.h"
#include "games/sports/camel_race/scene.h"
#include "games/sports/racing_cars/scene.h"
#include "games/sports/tortoise_race/scene.h"
#include "games/sports/mini_soccer/scene.h"
#include "games/sports/penalty/scene.h"
#include "games/sports/ping_pong/scene.h"
#include "games/sports/pickleball/scene.h"
#include "games/sports/beach_volleyball/scene.h"
#include "games/sports/pool/scene.h"
#include "games/online/sea_battle/scene.h"
#include "games/online/tic_tac_toe/scene.h"
#include "games/chess/screen/scene.h"
#include "games/chess/tools/scene.h"
#include "games/chess/chinese/scene.h"
#include "games/chess/flat/scene.h"
#include "games/reflex/chicken_race/scene.h"
#include "games/reflex/color_change/scene.h"
#include "games/reflex/dont_look/scene.h"
#include "games/reflex/strength_test/scene.h"
#include "games/reflex/whack_a_mole/scene.h"
#include "games/reflex/happy_hippos/scene.h"
#include "games/reflex/golden_hand/scene.h"
#include "games/reflex/katana/scene.h"
#include "games/reflex/last_sashimi/scene.h"
#include "games/reflex/sticky_tongues/scene.h"
#include "games/reflex/voice_runner/scene.h"
#include "hub/devtools/DevScripts.h"
#include "hub/rating/Rating.h"
#include "hub/home/HomeScene.h"
#include "hub/modescreen/ModeScreenScene.h"
#include "hub/tournament/screens/TournamentScreens.h"
#include "hub/widgets/WidgetTemplates.h"
#include "services/online/OnlineServices.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"

namespace gamehub {

// Needs no active scene and no started SDK, as main provides both only after this returns. It
// reports no result, so a module that fails to register shows up later, for instance as a
// catalogue entry that names no registered scene. A scene registration belongs below the home
// screen's, or index 0 would go to another scene.
void RegisterAllModules() {
    engine::Input::Install();
    // The matching tween::Reset is added as a reset hook at the very end of this function, so the
    // two lines belong together.
    engine::tween::Install();
    engine::EventSystem::Install();
    engine::KeyHelp::Install();
    // first: build index 0 is the boot scene, where a game's "back to the start" lands
    MultiplayerGames::RegisterHomeScreen();
    // Ops() gives access to a shared table of functions, so what is assigned here still holds
    // after this function returns. The framework's audio agent reaches the engine's audio source
    // through these two entries. No sound device is open yet: main installs the audio just before
    // the window runs or, for a window started at home, once the home is shown.
    Orvex::AudioAgent::Ops().play = engine::AudioSource::PlayFromAgent;
    Orvex::AudioAgent::Ops().setMute = engine::AudioSource::SetMuteFromAgent;
    Orvex::RegisterAds();
    Orvex::RegisterSceneFlowTemplates();
    Orvex::RegisterFrameworkResets();
    // engine::physics here and engine::Physics near the end differ only in case and are two
    // separate names.
    engine::physics::RegisterPointerRaycasters();
    MultiplayerGames::RegisterWidgetTemplates();
    Orvex::RegisterRating();
    MultiplayerGames::RegisterOnlineServices();
    MultiplayerGames::RegisterModeScreen();
    MultiplayerGames::RegisterTournament();

    // games
    MultiplayerGames::Checkers::RegisterCheckers();
    // A game takes part through two things in this file, its scene header above and its call here.
    // If the call is dropped while the catalogue still lists the game, the program still starts,
    // but main logs an error for that entry. A scene registered without a catalogue entry is
    // printed by --list-scenes as "not in the catalogue".
    MultiplayerGames::ConnectFour::RegisterConnectFour();
    MultiplayerGames::Reversi::RegisterReversi();
    MultiplayerGames::HappyHippos::RegisterHappyHippos();
    MultiplayerGames::PiggyFight::RegisterPiggyFight();
    MultiplayerGames::LumberJack::RegisterLumberJack();
    MultiplayerGames::MathQuiz::RegisterMathQuiz();
    MultiplayerGames::PullTheRopeScene::RegisterPullTheRope();
    MultiplayerGames::RockPaperScissors::RegisterRockPaperScissors();
    MultiplayerGames::Duel::RegisterDuel();
    MultiplayerGames::CardHarmony::RegisterCardHarmony();
    MultiplayerGames::CrownRun::RegisterCrownRun();
    MultiplayerGames::SpinWarScene::RegisterSpinWar();
    MultiplayerGames::ColorChange::RegisterColorChange();
    MultiplayerGames::ChickenRace::RegisterChickenRace();
    MultiplayerGames::DontLook::RegisterDontLook();
    MultiplayerGames::StrengthTest::RegisterStrengthTest();
    MultiplayerGames::WhackAMole::RegisterWhackAMole();
    MultiplayerGames::LastSashimiScene::RegisterLastSashimi();
    MultiplayerGames::GoldenHandScene::RegisterGoldenHand();
    // The function's name does not follow its namespace, so look for this game under Katana.
    MultiplayerGames::KatanaScene::RegisterRuvidAzavaz();
    MultiplayerGames::StickyTongues::RegisterStickyTongues();
    // A namespace written without a prefix, like this one, is looked up from inside gamehub
    // outwards. Declaring a gamehub::VoiceRunner would hide the outer one and break this call.
    VoiceRunner::RegisterVoiceRunner();
    MultiplayerGames::YachtDice::RegisterYachtDice();
    // SnakeAndLadder and SnakeAndLadders on the next line are two namespaces one letter apart,
    // each with its own registration; neither call repeats the other.
    SnakeAndLadder::RegisterSnakeAndLadder();
    SnakeAndLadders::RegisterSnakeAndLadderWorld();
    MultiplayerGames::TicTacToeMinimax::RegisterTicTacToeMinimax();
    MultiplayerGames::HareAndHounds::RegisterHareAndHounds();
    MultiplayerGames::Orbito::RegisterOrbito();
    MultiplayerGames::TicTacStack::RegisterTicTacStack();
    MultiplayerGames::ColorPawnScene::RegisterColorPawn();
    MultiplayerGames::Chess3D::RegisterChess3D();
    // This namespace registers twice, here and further down with RegisterTicTacToeOnline. The
    // Minimax game above has a namespace of its own.
    MultiplayerGames::TicTacToe::RegisterTicTacToe();
    MultiplayerGames::KnifeThrower::RegisterKnifeThrower();
    MultiplayerGames::Snake::RegisterSnake();
    MultiplayerGames::Asteroids::RegisterAsteroids();
    MultiplayerGames::FrogsFight::RegisterFrogsFight();
    MultiplayerGames::FrogsAndFlies::RegisterFrogsAndFlies();
    MultiplayerGames::Fishing::RegisterFishing();
    MultiplayerGames::ShipBattle::RegisterShipBattle();
    MultiplayerGames::Zombies::RegisterZombies();
    MultiplayerGames::TrafficJam::RegisterTrafficJam();
    MultiplayerGames::Jetpack::RegisterJetpack();
    MultiplayerGames::NinjaRun::RegisterNinjaRun();
    MultiplayerGames::Pool::RegisterPool();
    MultiplayerGames::AirHockey::RegisterAirHockey();
    MultiplayerGames::Archery::RegisterArchery();
    MultiplayerGames::_3dBasketball::RegisterBasketBall3D();
    MultiplayerGames::Bowling::RegisterBowling();
    MultiplayerGames::RacingCars::RegisterRacingCars();
    MultiplayerGames::CamelRace::RegisterCamelRace();
    MultiplayerGames::TortoiseRace::RegisterTortoiseRace();
    MultiplayerGames::PingPong::RegisterPingPong();
    MultiplayerGames::Penalty::RegisterPenalty();
    MultiplayerGames::MiniSoccer::RegisterMiniSoccer();
    MultiplayerGames::Pickleball::RegisterPickleball();
    MultiplayerGames::BeachVolleyball::RegisterBeachVolleyball();
    MultiplayerGames::TicTacToe::RegisterTicTacToeOnline();
    MultiplayerGames::Ludo::RegisterLudo();
    // Easy to mix up: SeaBattle registers under the name BattleShip, while the battleship
    // namespace a few lines down registers DiceSeaBattle. BattleSea and BattleSea2 are two more
    // modules.
    MultiplayerGames::SeaBattle::RegisterBattleShip();
    MultiplayerGames::NineMensMorris::RegisterNineMensMorris();
    Chess::Game::RegisterChessAI();
    MultiplayerGames::ChineseChess::RegisterChineseChess();
    MultiplayerGames::FlatChess::RegisterFlatChess();
    battleship::RegisterDiceSeaBattle();
    MultiplayerGames::GhostAttack::RegisterGhostAttack();
    MultiplayerGames::BombBattle::RegisterBombBattle();
    MultiplayerGames::TankBattle::RegisterTankBattle();
    MultiplayerGames::TrafficScene::RegisterTraffic();
    MultiplayerGames::RedGreenScene::RegisterRedLightGreenLight();
    MultiplayerGames::EscapeScene::RegisterEscape();
    BriskoGames::VarurErar::RegisterVarurErar();
    BriskoGames::Ridozir::RegisterRidozir();
    BriskoGames::RodarAroz::RegisterRodarAroz();
    BriskoGames::BattleSea::RegisterBattleSea();
    BriskoGames::BattleSea2::RegisterBattleSea2();
    // Separate from _3dBasketball above, whose function differs from this one by the 3D ending.
    BriskoGames::BasketBall::RegisterBasketBall();
    BriskoGames::HandSlap::RegisterHandSlap();
    BriskoGames::DiscWar::RegisterDiscWar();
    BriskoGames::CatchChicken::RegisterCatchChicken();
    BriskoGames::ZarozerUrad::RegisterZarozerUrad();
#ifdef GH_DEVELOPMENT_BUILD
    // developer scenes: only in a development build, after every scene a player meets
    engine::RegisterGallery();
    // The headers of these modules are included in either build; only the calls depend on the
    // macro. Coming last keeps the build indices of the earlier scenes the same in both builds.
    // Without the macro, asking for a developer scene with --scene ends with the "unknown scene"
    // message and exit code 2.
    Orvex::DevScripts::RegisterDevScripts();
    Chess::Tools::RegisterChessTools();
#endif
    engine::Physics2D::Install();
    engine::Physics::Install();
    // main calls Runtime::Reset after this function and before Audio::Install, so on the boot
    // reset Audio::Reset runs with no audio installed and has to cope with that. Added any later
    // than that reset, the hook would miss it.
    engine::Runtime::AddResetHook(engine::Audio::Reset);
    engine::Runtime::AddResetHook(engine::tween::Reset);
}

}  // namespace gamehub
