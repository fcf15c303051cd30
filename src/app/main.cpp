// The kelvaro program: all of it is the game's run(), which the window tests start too.

#include "app/run.h"

int main(int argc, char** argv) {
    return kelvaro::run(argc, argv);
}
