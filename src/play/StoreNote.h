// What the store's opening has to say to the player, as the session's fact: shared by every front end.
#pragma once

#include <filesystem>
#include <string>

#include "play/Note.h"
#include "store/Store.h"

namespace play {

inline TStoreNote StoreNoteOf(const store::TOpened& opened, const store::TLoaded& loaded)
{
    using namespace keep;
    const auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
    const auto tally = [](const store::TKept& k) { return TTally{k.Kept, k.Total, k.Lost}; };
    if (!opened.KeptAs.empty())
        return TSetAside{name(opened.KeptAs), opened.LostGame, tally(opened.Finds), tally(opened.Challenges)};
    if (loaded.Dropped)
        return TSetAside{name(loaded.KeptAs), true, {}, {}};
    switch (opened.Result) {
    case store::TOpenResult::Newer: return TNewerFile{};
    case store::TOpenResult::CannotWrite: return TCannotWrite{};
    default: return {};
    }
}

}  // namespace play
