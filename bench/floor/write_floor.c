/* The floor of a run's writing: the report's bytes written one write(2) per line, as the
 * report's writer does, with nothing computed. The report is read first with one read.
 *
 * Usage: write-floor REPORT COPY   writes COPY line by line (CR LF ends a line) */

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: write-floor REPORT COPY\n");
        return 2;
    }
    const int in = open(argv[1], O_RDONLY);
    struct stat status;
    if (in < 0 || fstat(in, &status) != 0) {
        perror("write-floor");
        return 2;
    }
    const size_t size = (size_t)status.st_size;
    char* bytes = malloc(size + 1);
    if (bytes == NULL || read(in, bytes, size) != (ssize_t)size) {
        perror("write-floor");
        return 2;
    }
    close(in);
    const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) {
        perror("write-floor");
        return 2;
    }
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] != '\n' && i + 1 != size) continue;
        const size_t length = i + 1 - start;
        if (write(out, bytes + start, length) != (ssize_t)length) {
            perror("write-floor");
            return 2;
        }
        start = i + 1;
    }
    free(bytes);
    return close(out) == 0 ? 0 : 2;
}
