/*
 * Keeps the current page and the two arrows that change it. A tap sets the page first and then
 * calls `_onTurn`, which can therefore read the new page.
 */
#include "card_games/hearts_core/widgets/PageArrows.h"

#include "card_games/client_core/widgets/ScaledButton.h"

namespace qrn::card_games::hearts_core {

// Pages count from 0: 18 items at 9 a page end at page 1, 19 at page 2. With no items the division
// gives 0, and both arrows stay hidden.
PageArrows::PageArrows(double reach, int itemCount, int itemsPerPage, std::function<void()> onTurn)
    : _lastPage((itemCount - 1) / itemsPerPage),
      _onTurn(std::move(onTurn)),
      _previous(addArrow(reach, -1)),
      _next(addArrow(reach, 1)) {
    setPage(0);
}

void PageArrows::setPage(int page) {
    // The page is not checked against the range; for taps, hiding the arrows at the ends keeps it
    // within.
    _page = page;
    _previous->setVisible(page > 0);
    _next->setVisible(page < _lastPage);
}

std::shared_ptr<platform::DisplayObject> PageArrows::addArrow(double reach, int direction) {
    const auto arrow = add<client_core::ScaledButton>("pick_name_scene/next");
    arrow->centerAt(direction * reach, 0);
    // A negative scale mirrors the picture for the left arrow.
    arrow->setScaleX(direction * arrow->scaleX());
    _subscriptions += arrow->addEventListener(platform::Event::TRIGGERED, [this, direction] {
        setPage(_page + direction);
        _onTurn();
    });
    return arrow;
}

} // namespace qrn::card_games::hearts_core
