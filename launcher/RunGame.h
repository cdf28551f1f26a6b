#pragma once

// The whole run of the game: opens an autorelease scope, loads the game framework and hands the process
// to its application main loop with the arguments exactly as given. Answers 0 when that loop comes back,
// or 1 after a line on standard error when there is no game framework to run.
int RunGame(int argc, char* argv[]);
