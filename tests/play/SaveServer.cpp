// The stand-in save server for play scripts: prints its address, and serves until its standard input closes.

#include "tests/support/game/StandInSaveServer.h"

#include <iostream>

int main()
{
    StandInSaveServer server;
    std::cout << server.address() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
