/*
 * Copies widget pointers from a built BrowsingPageForm, together with the widgets and callbacks
 * passed in, into the parameter structs of the page's panels. The form's pointers are null before
 * setupUi, so these functions must be called after it. The structs take bare pointers and no
 * ownership: the widgets stay in the page's Qt tree.
 */
#include "browsing/browsingpageformparts.h"

#include "browsing/albumdevicecontroller.h"
#include "browsing/albumfileactions.h"
#include "browsing/albumfolderactions.h"
#include "browsing/albumlistingcontroller.h"
#include "browsing/browsingpageform.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"

#include <QComboBox>

#include <utility>

// currentCategory is passed as a function, not a number, so that the open category can be asked
// for at the moment it is needed instead of being frozen when the parts are built.
AlbumDeviceParts deviceParts(const BrowsingPageForm &form, BreadcrumbNavWidget *breadcrumb, CategorySideBar *sideBar,
                             std::function<int()> currentCategory)
{
    AlbumDeviceParts parts;
    parts.page = form.page;
    parts.connectDevName = form.connectDevName;
    parts.removeBtn = form.removeBtn;
    parts.sortCBox = form.sortCBox;
    parts.centerLayout = form.centerLayout;
    parts.breadcrumb = breadcrumb;
    parts.lazyWidget = form.lazyWidget;
    parts.sideBar = sideBar;
    parts.currentCategory = std::move(currentCategory);
    return parts;
}

// albumRootShown is a callback for the same reason: the album path can change after the parts are
// built.
AlbumFileParts fileParts(const BrowsingPageForm &form, CategorySideBar *sideBar, std::function<int()> currentCategory,
                         std::function<QString()> albumRootShown)
{
    AlbumFileParts parts;
    parts.page = form.page;
    parts.lazyWidget = form.lazyWidget;
    parts.removeBtn = form.removeBtn;
    parts.sideBar = sideBar;
    parts.currentCategory = std::move(currentCategory);
    parts.albumRootShown = std::move(albumRootShown);
    return parts;
}

// Takes the same set as fileParts except for the album root callback.
AlbumFolderParts folderParts(const BrowsingPageForm &form, CategorySideBar *sideBar,
                             std::function<int()> currentCategory)
{
    AlbumFolderParts parts;
    parts.page = form.page;
    parts.lazyWidget = form.lazyWidget;
    parts.removeBtn = form.removeBtn;
    parts.sideBar = sideBar;
    parts.currentCategory = std::move(currentCategory);
    return parts;
}

// Needs no category callback; it is the only set here that carries the stacked widget.
AlbumListingParts listingParts(const BrowsingPageForm &form, BreadcrumbNavWidget *breadcrumb, CategorySideBar *sideBar)
{
    AlbumListingParts parts;
    parts.page = form.page;
    parts.lazyWidget = form.lazyWidget;
    parts.stackedWidget = form.stackedWidget;
    parts.centerLayout = form.centerLayout;
    parts.breadcrumb = breadcrumb;
    parts.sideBar = sideBar;
    parts.selectModeSwBtn = form.selectModeSwBtn;
    parts.sortCBox = form.sortCBox;
    parts.optWidget = form.optWidget;
    parts.removeBtn = form.removeBtn;
    return parts;
}
