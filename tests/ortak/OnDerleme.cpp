// The program that makes the test programs' shared precompiled header; it runs no test.
int main() {
    return 0;
}
