// Child process of tst_pathlistcrash. Loads a favourites folder once; then, for each line on its
// standard input, forks a saver that changes the list until it is killed and reports on its
// standard output: "saver PID" when the saver runs, "end" once it has died. Saver change 2k
// removes the first path (every file of the folder changes), change 2k+1 adds that path again at
// the end (only the last file changes); the number of each change is printed on its own line
// before the change starts.

#include "base/favoritejson.h"

#include <cstdio>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void changeUntilKilled(FavoriteJson &store)
{
    QString moved;
    for (long long change = 0;; ++change) {
        std::printf("%lld\n", change);
        std::fflush(stdout);
        if (change % 2 == 0) {
            moved = store.files().constFirst();
            store.remove(moved);
        } else {
            store.add(moved);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    FavoriteJson store;
    store.load(QString::fromLocal8Bit(argv[1]));
    if (store.count() == 0)
        return 3;
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
        const pid_t saver = fork();
        if (saver < 0)
            return 4;
        if (saver == 0)
            changeUntilKilled(store);
        std::printf("saver %d\n", int(saver));
        std::fflush(stdout);
        int status = 0;
        waitpid(saver, &status, 0);
        std::printf("end\n");
        std::fflush(stdout);
    }
    return 0;
}
