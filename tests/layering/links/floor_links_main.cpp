// Linked with the whole of one floor's library and the floors below it: that the program links
// at all is the check, so it does nothing when run.
int main() { return 0; }
