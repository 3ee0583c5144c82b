#pragma once

// The widgets each panel of the album page drives, taken from the page's form and the widgets the page
// builds itself. GUI thread.

#include <QString>

#include <functional>

class BreadcrumbNavWidget;
class CategorySideBar;
struct AlbumDeviceParts;
struct AlbumFileParts;
struct AlbumFolderParts;
struct AlbumListingParts;
struct BrowsingPageForm;

AlbumDeviceParts deviceParts(const BrowsingPageForm &form, BreadcrumbNavWidget *breadcrumb, CategorySideBar *sideBar,
                             std::function<int()> currentCategory);
AlbumFileParts fileParts(const BrowsingPageForm &form, CategorySideBar *sideBar, std::function<int()> currentCategory,
                         std::function<QString()> albumRootShown);
AlbumFolderParts folderParts(const BrowsingPageForm &form, CategorySideBar *sideBar,
                             std::function<int()> currentCategory);
AlbumListingParts listingParts(const BrowsingPageForm &form, BreadcrumbNavWidget *breadcrumb, CategorySideBar *sideBar);
