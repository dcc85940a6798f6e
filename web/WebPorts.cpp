// The session's ports on the browser: tables at once, the page's clock, questions asked again.
#include "WebPorts.h"

#include <ctime>

#include <emscripten.h>

#include "solve/Table.h"

namespace web {

std::shared_ptr<const solve::TTilingTable> TWebTables::Table(const pento::TBoard& board)
{
    if (!board.Playable())
        return nullptr;
    return solve::Table(board);
}

std::int64_t TWebClock::NowMs()
{
    // The page's monotonic clock: never goes back when the system time does.
    return static_cast<std::int64_t>(emscripten_get_now());
}

solve::TDate TWebClock::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool TWebAsk::Confirm(play::TQuestion question)
{
    if (Consent)
        return true;
    Asked = question;
    return false;
}

}  // namespace web
