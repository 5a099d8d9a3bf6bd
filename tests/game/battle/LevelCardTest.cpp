// A level card's picture: the one named after its level, or the first for a level without one.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/battle/LevelCardCo.h"

TEST(LevelCard, ShowsThePictureNamedAfterTheLevelElseTheFirst) {
  engine::World world;
  auto* holder = world.CreateObject("Pictures");
  auto* grass = world.CreateObject("草原", holder);
  auto* pond = world.CreateObject("池塘", holder);

  LevelCardCo::ShowPicture(holder, "池塘");
  EXPECT_FALSE(grass->activeSelf());
  EXPECT_TRUE(pond->activeSelf());

  // A level added without a picture of its own still gets one.
  LevelCardCo::ShowPicture(holder, "雪山");
  EXPECT_TRUE(grass->activeSelf());
  EXPECT_FALSE(pond->activeSelf());

  LevelCardCo::ShowPicture(nullptr, "草原");  // a card without pictures
}
