/*
 * Turns world positions into sorting orders and prepares a cell's scene object: masks for water
 * cells and the configured look.
 */
#include "game/battle/GridCo.h"

#include <cmath>

#include "engine/SpriteMask.h"
#include "engine/World.h"

namespace {
int Trunc(float v) { return static_cast<int>(std::trunc(v)); }

void ShowMask(engine::SpriteMask* m, bool show, int front, int back) {
  if (!m) return;
  m->gameObject().SetActive(show);
  if (!show) return;
  m->isCustomRangeActive = true;
  m->frontSortingOrder = front;
  m->backSortingOrder = back;
}
}  // namespace

// Lower and further left means in front: (2, 1) gives -500 - 100 = -600, while (2, 0) gives -100.
int GridCo::ChangeSort(float x, float y) { return -Trunc(y * 500) - Trunc(x * 50); }

int GridCo::ChangeSortOnlyY(float, float y) { return -Trunc(y * 500); }

void GridCo::Init() {
  bool water = grid && grid->gridConf && grid->gridConf->gridType == GridType::水池;
  engine::Vec3 p = grid ? grid->pos : transform().position();
  float x = p.x, y = p.y;
  // The range encloses a unit at the cell's centre: for (2, 1) it runs from -740 to -50, around
  // the unit's -600.
  ShowMask(mask.get(), water, -Trunc((y - 1) * 500) - Trunc((x - 1) * 50), -Trunc(y * 500) - Trunc((x + 1) * 50) - 90);
  ShowMask(maskTemp.get(), water, -Trunc((y - 1) * 500), -Trunc(y * 500) - 90);
  ShowMask(maskBullet.get(), water, -Trunc((y - 1) * 500), -Trunc(y * 500) - 90);

  // Removes the earlier look first, so that repeated calls do not pile up clones.
  if (look) engine::Destroy(look.get());
  look = nullptr;
  if (grid && grid->gridConf && grid->gridConf->gridLook)
    look = engine::World::Current().Instantiate(*grid->gridConf->gridLook, &gameObject());
}

void GridCo::Fields(engine::FieldList<GridCo>& f) {
  f("grid", &GridCo::grid).Optional();
  f("mask", &GridCo::mask).Optional();
  f("maskTemp", &GridCo::maskTemp).Optional();
  f("maskBullet", &GridCo::maskBullet).Optional();
  f("redBottom", &GridCo::redBottom).Optional();
  f("greenBottom", &GridCo::greenBottom).Optional();
  f("look", &GridCo::look).Optional();
}

LH_REGISTER_COMPONENT(GridCo);
