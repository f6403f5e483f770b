#pragma once

namespace engine {

// Makes the writes just committed last beyond this page: in the browser the data folder is a copy in
// memory of persistent browser storage (IndexedDB), written back in the background after each call
// (calls during a write-back are gathered into one more). On the desktop SQLite has already synced the
// file, and this does nothing.
void PersistWrites();

}  // namespace engine
