#pragma once

#include "engine/DiskStorage.h"
#include "platform/CurlHttp.h"
#include "support/Eventually.h"
#include "support/Player.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace ombrekin::test {

/// A player with a full party, whose game talks real HTTP and has a data folder on the disk. Replies take real time,
/// so the virtual clock can't bound a wait for one.
class NetworkPlayer : public Player {
public:
    NetworkPlayer(engine::Http& client, const std::string& serverAddress, const std::string& accountName) {
        Network = &client;
        Store = &disk_;
        Host.Folder = folder_.Path();
        Settings.ServerAddress = serverAddress;
        LaunchInTown({"Knight", "Archer", "Wizard", "Rogue"}, 5);
        Account().AccountName = accountName;
    }

    /// Plays until the object is in sight, and answers how many ticks that took.
    int Await(std::string_view path) {
        using namespace std::chrono;
        int ticks = 0;
        for (const auto deadline = steady_clock::now() + Patience; !Sees(path); ++ticks) {
            if (steady_clock::now() > deadline)
                throw std::runtime_error("no reply brought " + std::string(path));
            Wait(engine::SecondsPerTick);
            std::this_thread::sleep_for(1ms);
        }
        return ticks;
    }

    std::string AwaitMessage() {
        Await("BasicDialog");
        return ReadMessage();
    }

    void TapAll(const std::vector<std::string_view>& paths) {
        for (const std::string_view path : paths)
            Tap(path);
    }

    std::string SaveFile() const { return disk_.Read(Host.Folder + "/data100.bin"); }

private:
    TemporaryFolder folder_;
    engine::DiskStorage disk_;
};

} // namespace ombrekin::test
