// The checkers scene played headless through taps and the hub contract.
#include "tests/games/board/checkers/CheckersFixture.h"

namespace checkers_test {
namespace {

TEST_F(CheckersTest, TheBoardStandsUpWithWhiteAtTheBottom) {
    Start(LevelMode::TWO_PLAYER);
    engine::GameObject* root = VisibleRoot();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        engine::Vector3 r0 = Tile(root, c, 0)->transform()->position();
        engine::Vector3 r7 = Tile(root, c, 7)->transform()->position();
        EXPECT_NEAR(r0.z, r7.z, 1e-3);
        EXPECT_LT(cam->WorldToScreenPoint(r0).y, cam->WorldToScreenPoint(r7).y);
    }
    EXPECT_LT(cam->WorldToScreenPoint(Tile(root, 0, 0)->transform()->position()).x,
              cam->WorldToScreenPoint(Tile(root, 7, 0)->transform()->position()).x);
}

}  // namespace
}  // namespace checkers_test
