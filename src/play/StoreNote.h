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
    if (!opened.KeptAs.empty())
        return TSetAside{name(opened.KeptAs), opened.LostGame, opened.LostRecord};
    if (loaded.Dropped)
        return TSetAside{name(loaded.KeptAs), true, false};
    switch (opened.Result) {
    case store::TOpenResult::Newer: return TNewerFile{};
    case store::TOpenResult::CannotWrite: return TCannotWrite{};
    default: return {};
    }
}

}  // namespace play
