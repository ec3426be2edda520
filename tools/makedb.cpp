// Builds the demo database from the SQL text files, in the order given.
// The database is written aside and moved into place only when complete.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: makedb OUT.sqlite FILE.sql...\n");
        return 2;
    }
    const std::string out = argv[1];
    // The database is built in OUT.tmp and renamed onto OUT only after every SQL file has run, so
    // a failed run leaves any earlier OUT as it was.
    const std::string tmp = out + ".tmp";
    // A leftover temp file from an earlier run is deleted first, so sqlite3_open creates an empty
    // database instead of adding to old tables.
    std::remove(tmp.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s\n", tmp.c_str());
        return 1;
    }
    // All files run inside one transaction with the rollback journal off, so the statements are
    // not each written to disk on their own.
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; BEGIN;", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "makedb: cannot read %s\n", argv[i]);
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        char *err = nullptr;
        // sqlite3_exec runs the statements in the file one after another and stops at the first
        // error; err then holds a message that has to be freed with sqlite3_free.
        if (sqlite3_exec(db, ss.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "makedb: %s: %s\n", argv[i], err ? err : "?");
            sqlite3_free(err);
            sqlite3_close(db);
            std::remove(tmp.c_str());
            return 1;
        }
    }
    // VACUUM runs after the commit, so the file is compacted before it is moved into place.
    sqlite3_exec(db, "COMMIT; VACUUM;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "makedb: cannot move %s into place\n", tmp.c_str());
        return 1;
    }
    return 0;
}
