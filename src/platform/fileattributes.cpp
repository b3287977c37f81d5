/*
 * One shared instance, created on first use; callers don't own it.
 */
#include "platform/fileattributes.h"

#include "platform/linux/xattrfileattributes.h"

const FileAttributes *FileAttributes::system()
{
    static const XattrFileAttributes attributes;
    return &attributes;
}
