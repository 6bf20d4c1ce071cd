#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::hearts_core {

// The two arrows that turn the pages of a picker, to either side of the origin. Each shows only while there
// is a page in its direction.
class PageArrows : public platform::Sprite {
public:
    // `reach` is from the origin to an arrow's centre. `onTurn` is called after the player has turned a page.
    PageArrows(double reach, int itemCount, int itemsPerPage, std::function<void()> onTurn);

    int page() const { return _page; }
    void setPage(int page);

private:
    std::shared_ptr<platform::DisplayObject> addArrow(double reach, int direction);

    int _lastPage;
    int _page = 0;
    std::function<void()> _onTurn;
    std::shared_ptr<platform::DisplayObject> _previous;
    std::shared_ptr<platform::DisplayObject> _next;
};

} // namespace qrn::card_games::hearts_core
