#include "app/run.h"

int main(int argc, char** argv) {
    return kelvaro::run(argc, argv);
}
