// A stand-in for the screen dump that refuses every page: the status of a
// printer that stopped taking data, nothing printed.
int main() { return 4; }
