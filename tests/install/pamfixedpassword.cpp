// A stand-in PAM module for the tests: "password=<text>" is the one password it accepts, and "user=<name>"
// (optional) the one account it accepts it for. Accounts are always in good standing.
#include <security/pam_ext.h>
#include <security/pam_modules.h>

#include <cstring>

namespace {

const char *argument(int argc, const char **argv, const char *name)
{
    const size_t length = std::strlen(name);
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=')
            return argv[i] + length + 1;
    }
    return nullptr;
}

} // namespace

extern "C" {

PAM_EXTERN int pam_sm_authenticate(pam_handle_t *handle, int, int argc, const char **argv)
{
    const char *expected = argument(argc, argv, "password");
    if (!expected)
        return PAM_SERVICE_ERR;
    if (const char *account = argument(argc, argv, "user")) {
        const char *user = nullptr;
        if (pam_get_user(handle, &user, nullptr) != PAM_SUCCESS || !user || std::strcmp(user, account) != 0)
            return PAM_USER_UNKNOWN;
    }
    const char *typed = nullptr;
    const int got = pam_get_authtok(handle, PAM_AUTHTOK, &typed, nullptr);
    if (got != PAM_SUCCESS)
        return got;
    return typed && std::strcmp(typed, expected) == 0 ? PAM_SUCCESS : PAM_AUTH_ERR;
}

PAM_EXTERN int pam_sm_setcred(pam_handle_t *, int, int, const char **)
{
    return PAM_SUCCESS;
}

PAM_EXTERN int pam_sm_acct_mgmt(pam_handle_t *, int, int, const char **)
{
    return PAM_SUCCESS;
}

} // extern "C"
