/* The floor of a run's reading: the engine's account walk with nothing of the engine around it.
 * It opens the store as the engine does (read-only, no mutex, the same PRAGMAs), runs the same
 * SQL text, reads each needed column with one call and allocates nothing, so the difference
 * between a whole run and this program is what the product adds to SQLite's own work.
 *
 * Usage: read-floor STORE DATA_ID   walks the data set and prints a checksum
 *        read-floor --sql           prints the PRAGMAs and the SQL it runs */

#include <sqlite3.h>
#include <stdio.h>
#include <string.h>

#include "quorvel/engine/store/StoreReadSql.h"

static sqlite3_stmt* Prepare(sqlite3* db, const char* sql, const char* dataId) {
    sqlite3_stmt* stmt = NULL;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, NULL) != SQLITE_OK) return NULL;
    sqlite3_bind_text(stmt, 1, dataId, -1, SQLITE_STATIC);
    return stmt;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--sql") == 0) {
        printf("%s\n%s\n%s\n%s\n", kStoreReadPragmas, kAccountCountSql, kAccountsSql, kAmountsSql);
        return 0;
    }
    if (argc != 3) {
        fprintf(stderr, "usage: read-floor STORE DATA_ID | read-floor --sql\n");
        return 2;
    }
    sqlite3* db = NULL;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, NULL) !=
        SQLITE_OK) {
        fprintf(stderr, "read-floor: %s\n", sqlite3_errmsg(db));
        return 2;
    }
    sqlite3_exec(db, kStoreReadPragmas, NULL, NULL, NULL);
    sqlite3_stmt* count = Prepare(db, kAccountCountSql, argv[2]);
    sqlite3_stmt* accounts = Prepare(db, kAccountsSql, argv[2]);
    sqlite3_stmt* amounts = Prepare(db, kAmountsSql, argv[2]);
    if (count == NULL || accounts == NULL || amounts == NULL) {
        fprintf(stderr, "read-floor: %s\n", sqlite3_errmsg(db));
        return 2;
    }
    unsigned long long checksum = 0;
    if (sqlite3_step(count) == SQLITE_ROW)
        checksum += (unsigned long long)sqlite3_column_int64(count, 0);

    /* The same walk as the engine's: the amounts of an account follow its row. */
    int amountRow = sqlite3_step(amounts) == SQLITE_ROW;
    long long records = 0;
    while (sqlite3_step(accounts) == SQLITE_ROW) {
        const long long seq = sqlite3_column_int64(accounts, 1);
        checksum += (unsigned long long)sqlite3_column_int64(accounts, 2);
        const unsigned char* formalName = sqlite3_column_text(accounts, 3);
        const unsigned char* secondName = sqlite3_column_text(accounts, 4);
        checksum += (unsigned long long)(formalName ? formalName[0] : 0) +
                    (unsigned long long)(secondName ? secondName[0] : 0);
        checksum += (unsigned long long)sqlite3_column_int64(accounts, 5);
        checksum += (unsigned long long)sqlite3_column_int64(accounts, 6);
        checksum += (unsigned long long)sqlite3_column_int64(accounts, 7);
        while (amountRow) {
            const long long amountSeq = sqlite3_column_int64(amounts, 1);
            if (amountSeq > seq) break;
            checksum += (unsigned long long)sqlite3_column_int64(amounts, 2) +
                        (unsigned long long)sqlite3_column_int64(amounts, 3) +
                        (unsigned long long)sqlite3_column_int64(amounts, 4) +
                        (unsigned long long)sqlite3_column_int64(amounts, 5);
            amountRow = sqlite3_step(amounts) == SQLITE_ROW;
        }
        ++records;
    }
    sqlite3_finalize(count);
    sqlite3_finalize(accounts);
    sqlite3_finalize(amounts);
    sqlite3_close(db);
    printf("%lld records, checksum %llu\n", records, checksum);
    return 0;
}
