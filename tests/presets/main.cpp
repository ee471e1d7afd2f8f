int runSettingsFileTests(int argc, char **argv);
int runPresetListsTests(int argc, char **argv);

int main(int argc, char **argv) {
    const int settings = runSettingsFileTests(argc, argv);
    const int lists = runPresetListsTests(argc, argv);
    return settings + lists;
}
