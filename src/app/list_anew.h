#pragma once
// What the program does when another program has changed the current datafile behind its
// record list: the records are listed anew, and what held places of the old list lets them go.

namespace litdex {

// The current datafile's listAnew: empties the record index and loads it again in the LOADING
// dialog, over whatever window is on top; the search hits and the record input's place go with
// the old list.
void ListRecordsAnew();

}  // namespace litdex
