/*
 * Brings a card's row of resource amounts in line with a list. Everything is hidden first, then
 * each listed type finds its entry or gets a fresh clone, which joins `entries` for later calls.
 */
#include "game/sim/AmountEntries.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResStock.h"

void ShowAmountEntries(std::vector<RoleCardResCostGo>& entries, const SimResList& amounts, engine::GameObject* parent,
                       const std::shared_ptr<engine::Template>& entryTemplate) {
  for (auto& e : entries)
    if (e.resCostGo) e.resCostGo->SetActive(false);
  for (auto& y : amounts) {
    if (!y) continue;
    // Reads the type's first record instead of `y`, so a repeated type keeps one figure: with
    // records of 5 and then 3, both passes write 5.
    std::string amount = engine::NumberText(FindRes(amounts, y->simResType)->resNum);
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [&](const RoleCardResCostGo& e) { return e.simResType == y->simResType; });
    if (entry != entries.end()) {
      if (entry->resCostGo) entry->resCostGo->SetActive(true);
      if (entry->resCostText) entry->resCostText->SetText(amount);
      continue;
    }
    if (!parent || !entryTemplate || !entryTemplate->root) continue;
    engine::GameObject* go = parent->world()->Instantiate(*entryTemplate, parent);
    go->transform().SetLocalScale({1, 1, 1});
    engine::Transform* label = go->transform().Find("花费数值");
    engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    // Stored even if the label was not found; otherwise the next call would clone the same type
    // again.
    entries.emplace_back(y->simResType, go, text);
    if (text) text->SetText(amount);
    if (engine::Transform* icon = go->transform().Find("图标"))
      if (auto* img = icon->gameObject().GetComponent<engine::Image>())
        if (ResMgr* rm = ResMgr::Instance.get())
          if (auto sprite = rm->IconOf(y->simResType)) img->sprite = sprite;
  }
}
