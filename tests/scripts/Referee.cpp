/*
 * Follows a game through its log alone and throws at the first entry that breaks a rule of Hearts.
 * check() tests what holds for all entries, then hands the entry to the method for its command,
 * which compares it with the position kept here and moves that position on. Hands, points, trick
 * and leader are thus worked out a second time, without asking the scripts. Entries must be given
 * once each and in order from the first, because many checks look back at the previous one.
 */
#include "scripts/Referee.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <utility>

namespace scripts {

using platform::Value;

namespace {

// Many conditions passed in also change the position, by inserting, erasing or counting, so they
// must be evaluated even if the check itself were switched off.
void require(bool condition, const char* rule) {
    if (!condition)
        throw platform::Error(rule);
}

// The strength is the place of the first character, from 0 for a two to 12 for an ace. A ten is
// found by its 1, at place 8.
int strengthOf(const std::string& card) {
    return static_cast<int>(std::string_view("234567891jqka").find(card.front()));
}

int penaltyOf(const std::string& card) {
    // The comparison turns into 1 for a heart and 0 for other cards.
    return card == "qs" ? 13 : card.back() == 'h';
}

// A multiset ignores the order of the list but keeps repeats, which matter when a hidden hand is a
// row of XX.
std::multiset<std::string> namesIn(const Value& list) {
    std::multiset<std::string> names;
    for (const Value& name : list.asList())
        names.insert(name.asText());
    return names;
}

// Those of the cards that fit, or all of them when none does.
template <class Fits>
std::set<std::string> preferring(const std::set<std::string>& cards, Fits fits) {
    std::set<std::string> fitting;
    std::ranges::copy_if(cards, std::inserter(fitting, fitting.end()), fits);
    return fitting.empty() ? cards : fitting;
}

} // namespace

Referee::Referee(RuleOptions options, std::set<std::string> people)
    : _options(options), _people(std::move(people)) {}

void Referee::check(const Value& entry) {
    static const std::map<std::string, void (Referee::*)(const Value&)> CHECKS{
        {"state", &Referee::state},       {"seat", &Referee::seat},
        {"deal", &Referee::deal},         {"direction", &Referee::direction},
        {"passed", &Referee::passed},     {"received", &Referee::received},
        {"dealstub", &Referee::stub},     {"passedstub", &Referee::stub},
        {"receivedstub", &Referee::stub}, {"turn", &Referee::turn},
        {"choice", &Referee::choice},     {"heartsbroken", &Referee::heartsBroken},
        {"winner", &Referee::winner},     {"moonTurn", &Referee::moonTurn},
        {"moonShot", &Referee::moonShot}, {"gameover", &Referee::gameover},
    };
    try {
        const std::string& cmd = entry["cmd"].asText();
        const std::string before = _previous["cmd"].textOr("");
        // Before the first entry the previous id reads as 0, so a log starts with id 1.
        require(entry["eventId"].asInt() == _previous["eventId"].intOr(0) + 1, "ids are consecutive");
        // Unequal truth values mean exactly one of the two: the entry is for everybody, or it
        // names one player.
        require((entry["scope"] == "broadcast") != entry["visibleTo"].isText(), "one visibility");
        require(!_gameOver, "nothing follows the end");
        require(!_previous.isNull() || cmd == "seat", "a game opens with the seats");
        // This fails in both directions: when the announcement is missing right after the breaking
        // card, and when it comes without one.
        require(_breakDue == (cmd == "heartsbroken"), "broken hearts are announced once, at once");
        // Whether a command needs a stub is read from the table: after deal the table has
        // dealstub, so that must be next, while it has no turnstub and a turn may be followed by
        // anything.
        require(!CHECKS.contains(before + "stub") || cmd == before + "stub", "a private card has a stub");
        // Commands without a method have passed the common checks and are otherwise let through.
        if (const auto found = CHECKS.find(cmd); found != CHECKS.end())
            (this->*found->second)(entry);
    } catch (const platform::Error& error) {
        throw platform::Error("Broken rule \"" + error.message() + "\" at " + entry.toText());
    }
    // Set last, as stub() and seat() still need the entry before this one.
    _previous = entry;
}

void Referee::state(const Value& entry) {
    // A new hand begins. The totals were brought up to date when the last hand was scored, so the
    // limit can be tested here.
    if (entry["after"] == "dealing") {
        require(!someoneIsOut(), "the game ends when a total reaches the limit");
        require(_handCount == 0 || _trickCount == 13, "a hand is played out");
        ++_handCount;
        _dealt.clear();
        _receivedCount = _trickCount = 0;
        _heartsBroken = false;
    } else if (entry["after"] == "scored") {
        require(_trickCount == 13, "a hand has thirteen tricks");
        for (Seat& seat : _seats) {
            // moonShot() sets the penalty back to 0, so 26 points still standing here mean that
            // the moon was scored without a choice.
            require(seat.penalty < 26, "a moon is chosen before it is scored");
            // Only the name and the new total are carried over; hand, passed cards, points and
            // penalty start afresh.
            seat = {.player = seat.player, .total = seat.total + seat.points};
        }
    }
}

void Referee::seat(const Value& entry) {
    const int number = entry["seatId"].asInt();
    // Seats are sent in batches of four: after seat 2 comes seat 3, while after seat 4 or another
    // command a batch starts at 1.
    const bool continuesBatch = _previous["cmd"] == "seat" && _previous["seatId"] != Value(4);
    require(number == (continuesBatch ? _previous["seatId"].asInt() + 1 : 1), "seats come in order");
    Seat& seat = _seats.at(number - 1);
    // The first batch fixes the names, and later ones are held to them.
    if (seat.player.empty())
        seat.player = entry["player"].asText();
    require(entry["player"] == seat.player, "players keep their seats");
    require(entry["points"] == seat.points && entry["totalpoints"] == seat.total, "points are live");
    require(_trick.empty(), "seats are sent between tricks");

    std::multiset<std::string> expected;
    // Others see one XX for each card, so the size of the hand is checked for them too.
    for (const std::string& card : seat.hand)
        expected.insert(entry["visibleTo"] == seat.player ? card : "XX");
    require(namesIn(entry["cards"]) == expected, "a hand shows to its owner only");
}

void Referee::deal(const Value& entry) {
    const std::string& card = entry["card"].asText();
    Seat& receiver = _seats[seatOf(entry["player"])];
    require(entry["visibleTo"] == receiver.player, "a dealt card is private");
    // The card is inserted before the number is compared, so the first card has number 1. A
    // repeated card makes the insertion fail.
    require(_dealt.insert(card).second && entry["dealNum"] == _dealt.size(), "each card is dealt once");
    receiver.hand.insert(card);
    require(receiver.hand.size() <= 13, "thirteen cards each");
}

void Referee::direction(const Value& entry) {
    const char* const words[] = {"", "left", "across", "right"};
    // An offset of 0 means a hand without a pass, for which no direction may be logged.
    require(passOffset() != 0 && entry["direction"] == words[passOffset()], "left, right, across, none");
}

void Referee::passed(const Value& entry) {
    Seat& giver = _seats[seatOf(entry["player"])];
    require(entry["visibleTo"] == giver.player, "a passed card is private");
    // No card may be received until all passes are made, and erasing the card proves that the
    // giver held it.
    require(_receivedCount == 0 && giver.hand.erase(entry["card"].asText()) == 1, "a passed card was dealt");
    giver.passed.insert(entry["card"].asText());
    require(passOffset() != 0 && giver.passed.size() <= 3, "three cards are passed");
}

void Referee::received(const Value& entry) {
    const int giver = seatOf(entry["from"]);
    // The offset counts seats onward from the giver and wraps: with offset 1, index 3 passes to
    // index 0.
    Seat& receiver = _seats[(giver + passOffset()) % 4];
    require(entry["player"] == receiver.player && entry["visibleTo"] == receiver.player, "the pass's way");
    // Erasing the card here means that it can arrive only once.
    require(_seats[giver].passed.erase(entry["card"].asText()) == 1, "a received card was passed");
    require(entry["receivedTotalNum"] == ++_receivedCount, "received cards are counted");
    receiver.hand.insert(entry["card"].asText());
}

void Referee::stub(const Value& entry) {
    // The expected stub is built from the private entry and compared as a whole, so an extra field
    // that gave the card away would fail too. The id is copied because check() has tested it
    // already.
    Value::Map expected = _previous.asMap();
    expected.erase("visibleTo");
    expected.set("scope", "broadcast");
    expected.set("eventId", entry["eventId"]);
    expected.set("cmd", _previous["cmd"].asText() + "stub");
    expected.set("card", "XX");
    require(entry.asMap() == expected, "a stub is its entry without the card");
}

void Referee::turn(const Value& entry) {
    require(_dealt.size() == 52 && _receivedCount == (passOffset() != 0 ? 12 : 0), "play follows the pass");
    // The holder of the two of clubs leads the first trick. Once that card is played nobody holds
    // it, and the leader set by winner() stands.
    for (int seat = 0; seat < 4; ++seat)
        if (_seats[seat].hand.contains("2c"))
            _leader = seat;
    const std::string& mover = _seats[seatToPlay()].player;
    require(entry["player"] == mover, "turns go round");

    // An entry meant for others, or for everybody, must come with an empty list of valid cards.
    const Cards legal = entry["visibleTo"] == mover ? legalCards() : Cards();
    require(std::ranges::equal(namesIn(entry["validCards"]), legal), "the mover alone learns his cards");
    require(!_people.contains(mover) || entry["scope"].isNull(), "a person is told his valid cards");
    // One turn may be logged in several entries for different players, so the people told are
    // gathered until the card is played.
    for (const std::string& person : _people)
        if (entry["scope"] == "broadcast" || entry["visibleTo"] == person)
            _toldOfTurn.insert(person);
}

void Referee::choice(const Value& entry) {
    const std::string& card = entry["card"].asText();
    // Emptying the set here makes it ready for the next turn.
    require(std::ranges::equal(std::exchange(_toldOfTurn, {}), _people), "everybody hears of a turn once");
    require(seatOf(entry["player"]) == seatToPlay() && _trick.size() < 4, "cards are played in turn");
    require(legalCards().contains(card), "the card is legal");
    // The card leaves the hand before it joins the trick, because seatToPlay() depends on the
    // length of the trick.
    _seats[seatToPlay()].hand.erase(card);
    _trick.push_back(card);
    // The flag makes check() demand the announcement as the very next entry.
    _breakDue = !_heartsBroken && (card.back() == 'h' || (card == "qs" && _options.queenBreaksHearts));
}

void Referee::heartsBroken(const Value&) {
    _heartsBroken = true;
    _breakDue = false;
}

void Referee::winner(const Value& entry) {
    require(_trick.size() == 4, "a trick has four cards");
    // Cards off the suit led count as -1 and cannot win. If index 2 leads 5d and kd, as and 2d
    // follow, the strengths are 3, 11, -1 and 0, so the second card wins and index 3 leads next.
    const auto best = std::ranges::max_element(_trick, {}, [&](const std::string& card) {
        return card.back() == _trick[0].back() ? strengthOf(card) : -1;
    });
    _leader = (_leader + static_cast<int>(best - _trick.begin())) % 4;
    require(seatOf(entry["player"]) == _leader, "the highest card of the suit led wins");
    for (const std::string& card : std::exchange(_trick, {})) {
        // The penalty leaves the jack out, so a moon is still 26 when the points are 16.
        _seats[_leader].penalty += penaltyOf(card);
        _seats[_leader].points += card == "jd" && _options.jackOfDiamonds ? -10 : penaltyOf(card);
    }
    ++_trickCount;
}

void Referee::moonTurn(const Value& entry) {
    require(_trickCount == 13 && _seats[seatOf(entry["player"])].penalty == 26, "a moon takes 26 points");
}

void Referee::moonShot(const Value& entry) {
    moonTurn(entry);
    const bool isOld = entry["moonRules"] == "old_moon";
    ++_moons[entry["moonRules"].asText()];
    // Each seat's penalty is cleared as it is read. A shooter who also has the jack goes from 16
    // to -10 with the old rule or to -36 with the new one, where the others gain nothing.
    for (Seat& seat : _seats)
        if (std::exchange(seat.penalty, 0) == 26)
            seat.points -= isOld ? 26 : 52;
        else if (isOld)
            seat.points += 26;
}

void Referee::gameover(const Value& entry) {
    require(someoneIsOut(), "the game goes on below the limit");
    Value::Map ranking;
    for (const Seat& seat : _seats) {
        // The rank is one more than the number of strictly lower totals, so -10, 26, 26 and 56
        // rank 1, 2, 2 and 4.
        const auto ahead = std::ranges::count_if(_seats, [&](const Seat& s) { return s.total < seat.total; });
        ranking.set(seat.player, Value::Map{{"rank", ahead + 1}, {"points", seat.total}});
    }
    require(entry["result"] == Value(Value::Map{{"ranking", ranking}}), "the lowest total wins");
    _gameOver = true;
}

// Gives an index from 0, while seatId in the entries counts from 1. An unknown name breaks a rule.
int Referee::seatOf(const Value& player) const {
    const auto* const found = std::ranges::find(_seats, player.asText(), &Seat::player);
    require(found != _seats.end(), "the player is seated");
    return static_cast<int>(found - _seats.begin());
}

int Referee::seatToPlay() const {
    // With four cards down this names the leader again, which is why choice() also checks the
    // length of the trick.
    return (_leader + static_cast<int>(_trick.size())) % 4;
}

int Referee::passOffset() const {
    // The count is already 1 in the first hand, so the offsets go 1, 3, 2 and 0: left, right,
    // across and no pass.
    return std::array{0, 1, 3, 2}[_handCount % 4];
}

Referee::Cards Referee::legalCards() const {
    // Each filter works on what the one before has left and gives way when nothing fits. In the
    // first trick a player without the suit led must avoid points, but one who holds only hearts
    // and the queen of spades may play them all.
    Cards cards = _seats[seatToPlay()].hand;
    if (cards.contains("2c"))
        return {"2c"};
    // A leader avoids hearts until they are broken, unless the hand has nothing else.
    if (_trick.empty())
        return preferring(
            cards, [&](const std::string& card) { return _heartsBroken || card.back() != 'h'; });
    cards = preferring(
        cards, [&](const std::string& card) { return card.back() == _trick[0].back(); });
    return preferring(cards,
                      [&](const std::string& card) { return _trickCount > 0 || penaltyOf(card) == 0; });
}

bool Referee::someoneIsOut() const {
    return std::ranges::any_of(
        _seats, [&](const Seat& seat) { return seat.total >= _options.pointsToEnd; });
}

} // namespace scripts
